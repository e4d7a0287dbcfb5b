/*
 * Runs HTTP requests on a network thread while the caller's thread starts them and asks for the
 * replies. Send posts the request to the courier, which makes an exchange with a socket of its own
 * and keeps it until it ends. The two threads share an outcome: the exchange's side fills in the
 * reply and then sets a flag, and the caller's side reads the reply only after seeing that flag.
 * Dropping a transfer early posts a message that abandons its exchange.
 */
#include "platform/online/QtHttpClient.h"

#include "platform/online/HttpWire.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <unordered_map>

namespace platform
{
namespace
{
// The 50th redirect is still followed. The next one goes to the caller as the reply.
constexpr int mostRedirects = 50;

// Turns the body into UTF-8 by the charset in Content-Type, or as UTF-8 if that is missing or
// unknown. Bytes that are not valid text do not survive this.
std::string DecodeBody(const ReplyReader& reader)
{
    static const QRegularExpression charset(R"(charset="?([\w-]+))", QRegularExpression::CaseInsensitiveOption);
    const QString contentType = QString::fromLatin1(reader.Header("content-type"));
    QStringDecoder decoder(charset.match(contentType).captured(1).toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return QString(decoder(reader.body)).toStdString();
}

int DefaultPort(const QUrl& url)
{
    return url.scheme() == "https" ? 443 : 80;
}

// An https address without a port equals the same one with port 443, but http and https on one
// host differ.
bool IsSameOrigin(const QUrl& one, const QUrl& other)
{
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.port(DefaultPort(one)) == other.port(DefaultPort(other));
}

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
}

/// What a request came to. The network thread writes it, and then marks it done for the caller's thread to read.
struct QtHttpClient::Outcome
{
    std::atomic<bool> isDone = false;
    net::HttpReply reply;
};

/// One request on the network thread: a connection, the request written once, and the reply read.
class QtHttpClient::Exchange : public QObject
{
public:
    using Done = std::function<void(net::HttpReply)>;

    // The parameter has been moved from by the time `url` is set, hence `this->request`. It also
    // needs `request` to be declared before `url`.
    Exchange(QObject& parent, net::HttpRequest request, std::chrono::milliseconds patience, Done done)
        : QObject(&parent), request(std::move(request)),
          url(QUrl::fromEncoded(QByteArray::fromStdString(this->request.url))), done(std::move(done))
    {
        silence.setSingleShot(true);
        // This limits how long nothing happens, not the whole request: connecting, sending and
        // receiving each start it anew.
        silence.setInterval(patience);
        connect(&silence, &QTimer::timeout, this, [this] { Finish({}); });
    }

    void Start() { Connect(); }

    /// Ends the request without a word to the caller.
    void Abandon()
    {
        isFinished = true;
        Drop();
    }

private:
    void Connect()
    {
        // A redirect comes through here again, and the reader must not see the previous reply's
        // bytes.
        received.clear();
        isWritten = false;
        silence.start();
        if (url.scheme() == "https")
        {
            auto secure = std::make_unique<QSslSocket>();
            // Waits for `encrypted`, not `connected`, so the request is not sent before the
            // handshake is done.
            connect(secure.get(), &QSslSocket::encrypted, this, [this] { Write(); });
            connect(secure.get(), &QSslSocket::encryptedBytesWritten, this, [this] { silence.start(); });
            secure->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(DefaultPort(url))));
            socket = std::move(secure);
        }
        else if (url.scheme() == "http")
        {
            socket = std::make_unique<QTcpSocket>();
            connect(socket.get(), &QTcpSocket::connected, this, [this] { Write(); });
            connect(socket.get(), &QTcpSocket::bytesWritten, this, [this] { silence.start(); });
            socket->connectToHost(url.host(), static_cast<quint16>(url.port(DefaultPort(url))));
        }
        else
        {
            Finish({});
            return;
        }
        connect(socket.get(), &QTcpSocket::readyRead, this, [this] { Hear(); });
        connect(socket.get(), &QTcpSocket::disconnected, this, [this] { Judge(true); });
        // A server that closes the connection may just have ended its body, so the reader decides.
        // Other errors end the request with an empty reply.
        connect(socket.get(), &QTcpSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error)
                { error == QAbstractSocket::RemoteHostClosedError ? Judge(true) : Finish({}); });
    }

    void Write()
    {
        silence.start();
        if (!std::exchange(isWritten, true))
            socket->write(RequestBytes(request, url));
    }

    void Hear()
    {
        silence.start();
        Judge(false);
    }

    void Judge(bool isClosed)
    {
        if (isFinished)
            return;
        // Also done on closing, so that bytes still waiting in the socket count before the
        // verdict. With `isClosed` set the reader never answers Incomplete, so the exchange then
        // either ends or follows a redirect.
        received += socket->readAll();
        switch (reader.Read(received, isClosed))
        {
        case ReplyReader::Progress::Incomplete: return;
        // A reply whose head has come is the server's answer, whatever became of its body.
        case ReplyReader::Progress::Broken: Finish(reader.status > 0 ? ReplySoFar() : net::HttpReply{}); return;
        case ReplyReader::Progress::Complete: break;
        }
        if (!FollowRedirect())
            Finish(ReplySoFar());
    }

    net::HttpReply ReplySoFar() const { return {reader.status, DecodeBody(reader)}; }

    /// As browsers do: after 307 and 308 the request goes on as it is, after the others as a GET without a body.
    bool FollowRedirect()
    {
        if (!IsRedirect(reader.status) || ++redirects > mostRedirects)
            return false;
        const QByteArray location = reader.Header("location");
        // The location may be relative: "c?x=1" seen from "/a/b" leads to "/a/c?x=1".
        const QUrl target = url.resolved(QUrl::fromEncoded(location));
        // A redirect to another origin is handed to the caller as it is, so the request's headers
        // go only to the origin it was made for.
        if (location.isEmpty() || !IsSameOrigin(url, target))
            return false;
        if (reader.status != 307 && reader.status != 308)
        {
            request.method = "GET";
            request.body.clear();
            // It described the body that has just been dropped.
            std::erase_if(request.headers, [](const auto& header) { return header.first == "Content-Type"; });
        }
        url = target;
        Drop();
        Connect();
        return true;
    }

    void Finish(net::HttpReply reply)
    {
        // Only the first ending counts. A timeout, an error and a close can follow one another,
        // but `done` runs once.
        if (std::exchange(isFinished, true))
            return;
        Drop();
        done(std::move(reply));
    }

    /// Closes the connection. It may be in one of its own signals, so it goes later.
    void Drop()
    {
        silence.stop();
        if (!socket)
            return;
        // Cut off first, because `abort` can emit `disconnected`, which would lead back into
        // Judge.
        socket->disconnect(this);
        socket->abort();
        socket.release()->deleteLater();
    }

    net::HttpRequest request;
    QUrl url;
    Done done;
    std::unique_ptr<QTcpSocket> socket;
    QTimer silence;
    QByteArray received;
    ReplyReader reader;
    int redirects = 0;
    /// On this connection: a second handshake must not send the request again.
    bool isWritten = false;
    bool isFinished = false;
};

/// The network thread's end: starts and gives up the requests that the caller's thread posts to it.
class QtHttpClient::Courier : public QObject
{
public:
    // Runs on the network thread, so the exchange, its timer and its sockets belong to that
    // thread. The callback shares the outcome, which therefore survives a transfer that the caller
    // has dropped.
    void Start(std::uint64_t id, const net::HttpRequest& request, const std::shared_ptr<Outcome>& outcome,
               std::chrono::milliseconds patience, QObject& waker)
    {
        auto* exchange = new Exchange(*this, request, patience,
                                      [this, id, outcome, &waker](net::HttpReply reply)
                                      {
                                          outcome->reply = std::move(reply);
                                          outcome->isDone.store(true, std::memory_order_release);
                                          // Does nothing but put an event in the caller's queue,
                                          // which wakes WaitForReplies. It must come after the
                                          // flag, or the caller could wake, find nothing done and
                                          // sleep on.
                                          QMetaObject::invokeMethod(
                                              &waker, [] {}, Qt::QueuedConnection);
                                          Forget(id);
                                      });
        // Entered before it starts, because an address that is neither http nor https finishes at
        // once, and Forget must find the id.
        exchanges.emplace(id, exchange);
        exchange->Start();
    }

    void GiveUp(std::uint64_t id)
    {
        // The exchange may have finished while this message was on its way, and then there is
        // nothing left to give up.
        if (const auto found = exchanges.find(id); found != exchanges.end())
        {
            found->second->Abandon();
            Forget(id);
        }
    }

private:
    void Forget(std::uint64_t id)
    {
        const auto found = exchanges.find(id);
        if (found == exchanges.end())
            return;
        // Deleted later because this can be called from inside the exchange's own callback.
        found->second->deleteLater();
        exchanges.erase(found);
    }

    // Does not own them: they are children of the courier, which deletes those that are left.
    std::unordered_map<std::uint64_t, Exchange*> exchanges;
};

class QtHttpClient::Transfer : public net::HttpTransfer
{
public:
    Transfer(QtHttpClient& client, std::uint64_t id, std::shared_ptr<Outcome> outcome)
        : client(client), id(id), outcome(std::move(outcome))
    {
        // The client keeps this address until the destructor removes it, so a transfer cannot be
        // copied and must not outlive the client.
        client.transfers.push_back(this);
    }

    ~Transfer() override
    {
        std::erase(client.transfers, this);
        // Captures copies, since the transfer is gone when this runs. Send posted the start to the
        // same object earlier, so the start is handled first.
        if (!IsDone())
            QMetaObject::invokeMethod(
                client.courier, [courier = client.courier, id = id] { courier->GiveUp(id); }, Qt::QueuedConnection);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::optional<net::HttpReply> Reply() override
    {
        if (client.holdsReplies || !IsDone())
            return std::nullopt;
        // A copy, so the reply can be asked for again.
        return outcome->reply;
    }

    // Pairs with the release in the courier: whoever sees true also sees the finished reply.
    bool IsDone() const { return outcome->isDone.load(std::memory_order_acquire); }

private:
    QtHttpClient& client;
    std::uint64_t id;
    std::shared_ptr<Outcome> outcome;
};

// The courier has no parent, because Qt does not move an object that has one to another thread. It
// is deleted when the thread finishes.
QtHttpClient::QtHttpClient(std::chrono::milliseconds patience) : patience(patience), courier(new Courier)
{
    courier->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, courier, &QObject::deleteLater);
    thread.setObjectName("network");
    thread.start();
}

QtHttpClient::~QtHttpClient()
{
    thread.quit();
    // Until the thread has ended, an exchange could still use `waker`, which belongs to this
    // object.
    thread.wait();
}

std::unique_ptr<net::HttpTransfer> QtHttpClient::Send(const net::HttpRequest& request)
{
    auto outcome = std::make_shared<Outcome>();
    // Like the list of transfers, the counter has no lock, so requests must be sent and dropped on
    // one thread.
    const std::uint64_t id = ++lastId;
    QMetaObject::invokeMethod(
        courier, [this, id, request, outcome] { courier->Start(id, request, outcome, patience, waker); },
        Qt::QueuedConnection);
    return std::make_unique<Transfer>(*this, id, std::move(outcome));
}

std::ptrdiff_t QtHttpClient::CountRequestsUnderWay() const
{
    return std::ranges::count_if(transfers, [](const Transfer* transfer) { return !transfer->IsDone(); });
}

void QtHttpClient::WaitForReplies()
{
    // A reply that arrives between the count and the wait has already queued its wake-up event, so
    // the wait returns. Run this on the thread that `waker` belongs to.
    while (CountRequestsUnderWay() > 0)
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
}
}
