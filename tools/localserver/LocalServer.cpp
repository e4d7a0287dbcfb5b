/*
 * Starts and stops the server program as a child process and makes a certificate for local TLS.
 * Spawn forks the program with its output on a pipe and waits for the first line, which Start
 * takes as the greeting with the URL and RunSubcommand as the message for a failure. Start keeps
 * the child's pid, which Kill resets to 0 once the child has been reaped.
 */
#include "localserver/LocalServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <stdexcept>

namespace tools
{
namespace
{
struct Child
{
    pid_t pid = 0;
    /// Its first line of output, or of complaint.
    std::string line;
};

Child Spawn(const std::filesystem::path& database, std::vector<std::string> words)
{
    words.insert(words.begin(), {SERVER_PROGRAM, "--db", database});
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers refer to the strings' own buffers, so words must not change from here to execv.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    Child child{pipe2(output, O_CLOEXEC) == 0 ? fork() : -1};
    if (child.pid < 0)
        throw std::runtime_error("Cannot start the server.");
    if (child.pid == 0)
    {
        // Linux sends this when the thread that forked ends, even if the process lives on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(1);
    }
    // While the parent held this end open, read would never see the end of output from a child
    // that exits without a full line.
    close(output[1]);
    for (char character = 0; read(output[0], &character, 1) == 1 && character != '\n';)
        child.line += character;
    close(output[0]);
    return child;
}
}

void LocalServer::Start(const std::vector<std::string>& options)
{
    Kill();
    std::vector<std::string> words{"--port", url.empty() ? "0" : url.substr(url.rfind(':') + 1)};
    words.insert(words.end(), options.begin(), options.end());
    const Child child = Spawn(database, words);
    pid = child.pid;

    constexpr std::string_view greeting = "Listening on ";
    if (!child.line.starts_with(greeting))
    {
        Kill();
        throw std::runtime_error("The server did not start: " + child.line);
    }
    url = child.line.substr(greeting.size());
}

void LocalServer::Kill()
{
    // A pid of 0 would make kill signal the caller's whole process group.
    if (pid == 0)
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

void LocalServer::RunSubcommand(const std::vector<std::string>& words) const
{
    const Child child = Spawn(database, words);
    if (int status = 0; waitpid(child.pid, &status, 0) < 0 || status != 0)
        throw std::runtime_error(child.line);
}

void WriteTestCertificate(const std::filesystem::path& file)
{
    constexpr long day = 24L * 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);

    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Tomewalker test");
    // The chain stops at the first failing step. Signing comes after the fields and the extension,
    // since the signature covers them, and the validity runs from a day ago to a day ahead.
    const bool isWritten = X509_set_version(x509, X509_VERSION_3) &&
                           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
                           X509_set_issuer_name(x509, name) && X509_gmtime_adj(X509_getm_notBefore(x509), -day) &&
                           X509_gmtime_adj(X509_getm_notAfter(x509), day) && X509_set_pubkey(x509, key.get()) &&
                           X509_add_ext(x509, address.get(), -1) && X509_sign(x509, key.get(), EVP_sha256()) &&
                           PEM_write_bio_X509(out.get(), x509) &&
                           PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    if (!isWritten)
        throw std::runtime_error("Cannot write " + file.string());
}

void TrustCertificate(const std::filesystem::path& file)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the list of authorities, so the system's own are no longer in the default.
    configuration.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(file)));
    QSslConfiguration::setDefaultConfiguration(configuration);
}
}
