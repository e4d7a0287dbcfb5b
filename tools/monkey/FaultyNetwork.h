#pragma once

#include "drive/Network.h"
#include "engine/core/Random.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <list>
#include <map>
#include <set>

namespace tools
{
/// The driver's network with a proxy on loopback between the game and the server. The proxy drops requests, and drops,
/// delays, truncates and garbles replies or gives them odd statuses. It runs on the game's thread, and its delays are
/// game time.
class FaultyNetwork : public Network
{
public:
    /// How often each fault was dealt.
    using Tally = std::map<std::string, int>;

    FaultyNetwork(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally);

    /// Numbers each request, so that the proxy can tell one that reaches it twice.
    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest& request) override;
    void Prepare(app::Options& options) override;
    /// Throws once a request has reached the proxy twice.
    void AwaitFrame() override;

    int CountRequests() const { return requests; }

    /// The share of the requests that meet a fault.
    float faultRate = 0;

private:
    /// One request: the server closes the connection after each.
    struct Link
    {
        std::unique_ptr<QTcpSocket> game;
        QTcpSocket server;
        /// The request's head, until its number is read.
        QByteArray head;
        bool isCounted = false;
        QByteArray reply;
        std::optional<engine::DateTime> delayedUntil;
    };

    void Accept();
    void Count(Link& link, const QByteArray& bytes);
    void Answer(Link& link);
    void Spoil(Link& link);
    static void Deliver(Link& link);
    std::ptrdiff_t CountDelayed() const;

    engine::Random random;
    Tally& tally;
    int requests = 0;
    int numbered = 0;
    std::set<int> arrived;
    std::string repeated;
    QTcpServer listener;
    std::list<Link> links;
};
}
