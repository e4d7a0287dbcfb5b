/*
 * Stands as a proxy between the game and the local server, one TCP connection for each request.
 * Send numbers a request; Accept pairs the game's socket with one to the server and passes the
 * bytes on while Count looks for the number. When the server's side ends, Answer takes the whole
 * reply, which Spoil may damage or hold back and Deliver hands to the game. The sockets' handlers
 * run as events are processed, which AwaitFrame does until no request is under way but the held
 * ones. AwaitFrame also releases held replies that are due and discards finished links.
 */
#include "monkey/FaultyNetwork.h"

#include "monkey/Garble.h"
#include "monkey/Pick.h"

#include <fmt/core.h>

#include <QEventLoop>
#include <QRegularExpression>

namespace tools
{
namespace
{
enum class Fault
{
    Dropped,
    Delayed,
    Truncated,
    Garbled,
    OddStatus
};

// What the game must read and what it must wait for have the most ways to go wrong.
constexpr Fault faultDeck[] = {Fault::Dropped, Fault::Delayed, Fault::Delayed, Fault::Truncated,
                               Fault::Garbled, Fault::Garbled, Fault::Garbled, Fault::OddStatus};
// Indexed by the value of Fault, so both must keep the same order: Garbled is 3 and finds
// "garbled".
constexpr const char* faultNames[] = {"dropped", "delayed", "truncated", "garbled", "odd status"};
constexpr int oddStatuses[] = {200, 201, 204, 299, 301, 304, 400, 401, 403,
                               404, 407, 409, 418, 429, 500, 502, 503, 999};
// A share of faultRate, not of all requests: at a rate of 0.4, 0.4 * 0.1 = 4% of the connections
// are cut before the server hears of them.
constexpr float lostRequestShare = 0.1f;
constexpr float longestDelay = 12;
// At most this many replies wait at once, so that the game mostly plays against a server that answers.
constexpr int mostDelayed = 4;

constexpr const char* numberHeader = "X-Request-Number";

// Builds a new head, so the server's own headers are lost. The length is taken from the body
// given, so that a garbled body of another size still arrives whole.
QByteArray Reply(int status, const std::string& body)
{
    return QByteArray::fromStdString(
        fmt::format("HTTP/1.1 {} Odd\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}
}

FaultyNetwork::FaultyNetwork(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally)
    : Network(dataFolder, ""), random(seed), tally(tally)
{
    // No port is named, so the system picks a free one, which Prepare then passes to the game.
    if (!listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The proxy cannot listen: " + listener.errorString().toStdString());
    QObject::connect(&listener, &QTcpServer::newConnection, [this] { Accept(); });
}

std::unique_ptr<net::HttpTransfer> FaultyNetwork::Send(const net::HttpRequest& request)
{
    net::HttpRequest numberedRequest = request;
    // The number is added above the transport: bytes that are sent again further down carry the
    // same number, while a new call gets a new one. Count relies on this.
    numberedRequest.headers.emplace_back(numberHeader, std::to_string(++numbered));
    return Network::Send(numberedRequest);
}

void FaultyNetwork::Prepare(app::Options& options)
{
    Network::Prepare(options);
    // Set after the base class has prepared the options, so that the proxy's address is the one
    // that stays.
    options.servers.origins = {fmt::format("http://127.0.0.1:{}", listener.serverPort())};
}

void FaultyNetwork::AwaitFrame()
{
    // Due replies go out before the wait. Deliver clears delayedUntil, so the loop below then also
    // waits for the game to finish with them.
    for (Link& link : links)
        if (link.delayedUntil && *link.delayedUntil <= now)
            Deliver(link);
    // With three requests under way and one reply held, this blocks until two have finished. Game
    // time stands still meanwhile, so a slow machine does not change what the game sees.
    while (CountRequestsUnderWay() > CountDelayed())
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
    // Thrown here and not in Count, which runs inside a Qt handler, where exceptions must not pass
    // through the event loop.
    if (!repeated.empty())
        throw std::runtime_error(repeated);
    // Links are removed here rather than in a handler, which would destroy the socket that is
    // still calling it. A link with a held reply stays as long as the game keeps its side open.
    links.remove_if(
        [](const Link& link) {
            return link.game->state() == QTcpSocket::UnconnectedState &&
                   link.server.state() == QTcpSocket::UnconnectedState;
        });
}

void FaultyNetwork::Accept()
{
    ++requests;
    // The handlers below keep a reference to the link, which holds because a std::list does not
    // move its elements.
    Link& link = links.emplace_back();
    // Qt makes the socket a child of the listener, yet the link owns it. This works because links
    // is declared after listener and so is destroyed first.
    link.game.reset(listener.nextPendingConnection());
    if (random.Chance(faultRate * lostRequestShare))
    {
        ++tally["never sent on"];
        link.game->abort();
        return;
    }
    const QUrl url(QString::fromStdString(Server().Url()));
    // The connection is made in the background; what is written to the socket before it stands is
    // buffered.
    link.server.connectToHost(url.host(), url.port());
    QObject::connect(link.game.get(), &QTcpSocket::readyRead,
                     [this, &link]
                     {
                         const QByteArray bytes = link.game->readAll();
                         Count(link, bytes);
                         link.server.write(bytes);
                     });
    // However the server's side ends, it ends in an error: as a rule, that the server has closed it.
    QObject::connect(&link.server, &QTcpSocket::errorOccurred, [this, &link] { Answer(link); });
}

void FaultyNetwork::Count(Link& link, const QByteArray& bytes)
{
    if (link.isCounted)
        return;
    // A head may come in several pieces, so they are gathered until the blank line that ends it.
    link.head += bytes;
    const qsizetype end = link.head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    static const QRegularExpression number(QString(R"(\r\n%1: (\d+)\r\n)").arg(numberHeader));
    // Keeps the line break of the last header, which the pattern needs if the number stands there,
    // and leaves out the body.
    const QString head = QString::fromLatin1(link.head.first(end + 2));
    if (const auto match = number.match(head); match.hasMatch() && !arrived.insert(match.captured(1).toInt()).second)
        repeated =
            fmt::format("This request reached the server twice: {}", head.first(head.indexOf('\r')).toStdString());
    link.isCounted = true;
    link.head.clear();
}

void FaultyNetwork::Answer(Link& link)
{
    link.reply = link.server.readAll();
    // An empty reply is passed on as it is, so Spoil can count on at least one byte.
    if (!link.reply.isEmpty() && random.Chance(faultRate))
        Spoil(link);
    else
        ++tally["passed"];
    if (!link.delayedUntil)
        Deliver(link);
}

void FaultyNetwork::Spoil(Link& link)
{
    const QByteArray endOfHead = "\r\n\r\n";
    // "HTTP/1.1 200 OK" splits at the spaces into parts of which number 1 is "200".
    const int status = link.reply.split(' ').value(1).toInt();
    const std::string body = link.reply.mid(link.reply.indexOf(endOfHead) + endOfHead.size()).toStdString();

    const Fault fault = Pick(random, faultDeck);
    ++tally[faultNames[static_cast<int>(fault)]];
    switch (fault)
    {
    case Fault::Dropped: link.reply.clear(); break;
    // The upper bound of Range is exclusive, as Pick also relies on, so a cut reply loses at least
    // its last byte.
    case Fault::Truncated: link.reply.truncate(random.Range(1, static_cast<int>(link.reply.size()))); break;
    case Fault::Garbled: link.reply = Reply(status, Garble(body, random)); break;
    case Fault::OddStatus: link.reply = Reply(Pick(random, oddStatuses), body); break;
    case Fault::Delayed:
        // With four replies already held, delayedUntil stays empty and Answer delivers this one at
        // once, undamaged.
        if (CountDelayed() < mostDelayed)
            link.delayedUntil = now + engine::TimeSpan::FromSeconds(random.Range(0.0f, longestDelay));
        break;
    }
}

void FaultyNetwork::Deliver(Link& link)
{
    // Cleared even if the game has hung up, or the link would still count as held.
    link.delayedUntil.reset();
    if (link.game->state() != QTcpSocket::ConnectedState)
        return;
    // A dropped reply is empty by now, so the game sees the connection close without an answer.
    // Otherwise disconnectFromHost closes only after the written bytes have gone out.
    link.game->write(link.reply);
    link.game->disconnectFromHost();
}

std::ptrdiff_t FaultyNetwork::CountDelayed() const
{
    return std::ranges::count_if(links, [](const Link& link) { return link.delayedUntil.has_value(); });
}
}
