#include "drive/Network.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace tools
{
namespace
{
// A Wednesday noon, far from every reset.
constexpr const char* firstTime = "2026-03-11T12:00:00Z";

struct StagedTransfer : net::HttpTransfer
{
    explicit StagedTransfer(net::HttpReply reply) : reply(std::move(reply)) {}
    std::optional<net::HttpReply> Reply() override { return reply; }

    net::HttpReply reply;
};
}

Network::Network(const std::filesystem::path& dataFolder, std::string givenUrl)
    : givenUrl(std::move(givenUrl)), clockFile(dataFolder / "drive-clock"), certificate(dataFolder / "drive.pem")
{
    if (!this->givenUrl.empty())
        return;
    // A data folder that was driven before goes on from where it was left.
    std::string leftAt;
    std::ifstream(clockFile) >> leftAt;
    now = engine::DateTime::Parse(leftAt.empty() ? firstTime : leftAt).value();

    std::filesystem::create_directories(dataFolder);
    server.emplace(dataFolder / "server.db");
    StartServer();
}

Network::~Network()
{
    PublishTime();
}

std::unique_ptr<net::HttpTransfer> Network::Send(const net::HttpRequest& request)
{
    const auto match = std::ranges::find_if(staged, [&request](const auto& entry)
                                            { return request.url.find(entry.first) != std::string::npos; });
    if (match != staged.end())
    {
        auto transfer = std::make_unique<StagedTransfer>(match->second);
        staged.erase(match);
        return transfer;
    }
    PublishTime();
    return QtHttpClient::Send(request);
}

void Network::Stage(std::string path, net::HttpReply reply)
{
    staged.emplace_back(std::move(path), std::move(reply));
}

void Network::Prepare(app::Options& options)
{
    const std::string url = server ? server->Url() : givenUrl;
    if (options.login.IsLocal())
        options.servers.origins = {url};
    else
        options.servers.origins = {"", "", url, url};
    if (server)
        options.deviceTime = [this] { return now; };
}

LocalServer& Network::Server()
{
    if (!server)
        throw std::runtime_error("the server at " + givenUrl + " is not the driver's own");
    return *server;
}

void Network::StartServer(std::vector<std::string> options)
{
    options.insert(options.end(), {"--clock-file", clockFile});
    if (isSecure)
        options.insert(options.end(), {"--cert", certificate, "--key", certificate});
    Server().Start(options);
}

void Network::SecureServer()
{
    Server().Kill();
    WriteTestCertificate(certificate);
    TrustCertificate(certificate);
    isSecure = true;
    StartServer();
}

void Network::PublishTime() const
{
    if (!server)
        return;
    const engine::TimeSpan fraction{now.TimeOfDay().ticks % engine::TimeSpan::ticksPerSecond};
    std::string time = (now - fraction).ToString();
    // Writing the file can take the disk milliseconds, and the time often has not moved since the last request.
    if (time == published)
        return;
    // The server reads it under a shared lock. It is written over in place: replacing it would free the old file's
    // blocks, for which the disk can take milliseconds more. The times are all of one length, so it is cut only if it
    // held something else.
    const int file = ::open(clockFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    ::flock(file, LOCK_EX);
    struct stat status = {};
    if (::pwrite(file, time.data(), time.size(), 0) == std::ssize(time) && ::fstat(file, &status) == 0 &&
        status.st_size != std::ssize(time))
        ::ftruncate(file, std::ssize(time));
    ::flock(file, LOCK_UN);
    ::close(file);
    published = std::move(time);
}
}
