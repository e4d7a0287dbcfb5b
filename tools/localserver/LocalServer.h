#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tools
{
/// The real server program of this build as a child process, for tests. It does not outlive its parent.
class LocalServer
{
public:
    explicit LocalServer(std::filesystem::path database) : database(std::move(database)) {}
    ~LocalServer() { Kill(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Returns once it answers. The first start takes any free port, and later ones keep it.
    void Start(const std::vector<std::string>& options = {});
    /// Gives it no chance to tidy up.
    void Kill();
    bool IsRunning() const { return pid != 0; }

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return url; }

    /// Runs `gift`, `coupon` or `ban` on its database. Throws with the program's message if that fails.
    void RunSubcommand(const std::vector<std::string>& words) const;

private:
    std::filesystem::path database;
    std::string url;
    pid_t pid = 0;
};

/// Writes a self-signed certificate for 127.0.0.1, followed by its key, as one PEM file.
void WriteTestCertificate(const std::filesystem::path& file);

/// Makes this process trust that certificate.
void TrustCertificate(const std::filesystem::path& file);
}
