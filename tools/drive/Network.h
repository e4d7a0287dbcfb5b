#pragma once

#include "app/Ports.h"
#include "localserver/LocalServer.h"
#include "platform/online/QtHttpClient.h"

#include <deque>

namespace tools
{
/// The driven game's network: real HTTP, with replies that a scenario can hold back or make up. Unless it is given the
/// address of a server it runs the real server program itself, with a database in the data folder and a clock that
/// moves with game time, so that a scenario's hours pass for both and every run is the same.
class Network : public platform::QtHttpClient
{
public:
    Network(const std::filesystem::path& dataFolder, std::string givenUrl);
    ~Network() override;

    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest& request) override;

    /// The next request whose address contains `path` gets this reply, and never reaches the server.
    void Stage(std::string path, net::HttpReply reply);

    /// Points a game that is about to start at the server.
    virtual void Prepare(app::Options& options);

    /// Returns once the replies that the next frame is to deliver have arrived: here, all of them.
    virtual void AwaitFrame() { WaitForReplies(); }

    /// These throw if the server is not the driver's own.
    LocalServer& Server();
    void StartServer(std::vector<std::string> options = {});
    /// Restarts it with HTTPS and a certificate that this process trusts.
    void SecureServer();

    /// The time of the driver's own server.
    engine::DateTime now;

private:
    void PublishTime() const;

    std::string givenUrl;
    std::string clockFile;
    /// What the clock file was last given.
    mutable std::string published;
    std::string certificate;
    bool isSecure = false;
    std::optional<LocalServer> server;
    std::deque<std::pair<std::string, net::HttpReply>> staged;
};
}
