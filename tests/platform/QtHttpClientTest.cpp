/*
 * Checks QtHttpClient against small TCP servers on the loopback address, and ReplyReader against
 * raw bytes. Exchange and Get send one request, wait for it and return the reply, while Parrot and
 * Dropper note what arrived and decide how the connection goes on. Test and servers share one
 * thread, so those two can answer only while the client waits and events are handled. Status 0 is
 * the outcome when no usable reply came, as after a refused connection, a timeout or an untrusted
 * certificate.
 */
#include "platform/online/QtHttpClient.h"
#include "localserver/LocalServer.h"
#include "platform/online/HttpWire.h"
#include "support/Paths.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gmock/gmock.h>

namespace platform
{
namespace
{
using testing::HasSubstr;
using Progress = ReplyReader::Progress;

/// Answers every request with the same bytes, and keeps the connection open.
struct Parrot
{
    explicit Parrot(const QByteArray& answer)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this, answer]
                         {
                             QTcpSocket* socket = server.nextPendingConnection();
                             QObject::connect(socket, &QTcpSocket::readyRead,
                                              [this, socket, answer]
                                              {
                                                  heard += socket->readAll().toStdString();
                                                  socket->write(answer);
                                              });
                         });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }

    std::string heard;
    QTcpServer server;
};

/// Reads each request whole, and then closes the connection without a complete reply.
struct Dropper
{
    // AtOnce closes without sending a byte, AfterActing does so 20 ms after the request is whole,
    // and MidReply first sends a head that promises nine bytes and then only four of them.
    enum class Ending
    {
        AtOnce,
        AfterActing,
        MidReply
    };

    explicit Dropper(Ending ending)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this, ending]
                         {
                             QTcpSocket* socket = server.nextPendingConnection();
                             // A request may come in several pieces, so each connection gathers
                             // its own. The buffer is behind a pointer because a lambda that is
                             // not mutable could not append to a captured QByteArray.
                             QObject::connect(socket, &QTcpSocket::readyRead,
                                              [this, socket, ending, heard = std::make_shared<QByteArray>()]
                                              {
                                                  *heard += socket->readAll();
                                                  if (IsWhole(*heard))
                                                      End(*socket, ending);
                                              });
                         });
    }

    // A request is whole once the blank line has come and as many bytes follow it as
    // Content-Length says, or none without that header. For a length of 2 and the body "{}", size
    // - end - 4 is 2, which is enough; after "{" alone it is 1, and the handler waits for more.
    static bool IsWhole(const QByteArray& request)
    {
        static const QRegularExpression length("Content-Length: (\\d+)");
        const qsizetype end = request.indexOf("\r\n\r\n");
        // indexOf gives -1 while the blank line is still to come, and first() must not get a
        // negative length.
        const auto match = length.match(QString::fromLatin1(request.first(std::max<qsizetype>(end, 0))));
        return end >= 0 && request.size() - end - 4 >= (match.hasMatch() ? match.captured(1).toInt() : 0);
    }

    void End(QTcpSocket& socket, Ending ending)
    {
        ++arrivals;
        if (ending == Ending::MidReply)
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
        // disconnectFromHost lets bytes already written go out first, so the half reply still
        // reaches the client.
        const auto close = [&socket] { socket.disconnectFromHost(); };
        ending == Ending::AfterActing ? QTimer::singleShot(20, &socket, close) : close();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }

    int arrivals = 0;
    QTcpServer server;
};

// The client lives for one request, so nothing of it carries over to the next. A test of silence
// passes a shorter patience, or it would sit out the 30 seconds.
net::HttpReply Exchange(const net::HttpRequest& request, std::chrono::milliseconds patience = std::chrono::seconds(30))
{
    QtHttpClient client(patience);
    const auto transfer = client.Send(request);
    client.WaitForReplies();
    return transfer->Reply().value();
}

net::HttpReply Get(const std::string& url, std::chrono::milliseconds patience = std::chrono::seconds(30))
{
    return Exchange({"GET", url, {{"X-API-KEY", "key"}}}, patience);
}

TEST(QtHttpClientTest, KeepsTheEncodedPathAndDecodesTheNamedCharset)
{
    const Parrot parrot(
        "HTTP/1.1 403 No\r\nContent-Type: text/plain; charset=ISO-8859-1\r\nContent-Length: 1\r\n\r\n\xE9");
    // Decoding the path would turn %2F into a slash and name another resource, so it must arrive
    // as written. The body is the single byte E9, which is é in ISO-8859-1.
    const net::HttpReply reply = Get(parrot.Url() + "/a%2Fb%20c");
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.text, "é");
    EXPECT_THAT(parrot.heard, testing::AllOf(HasSubstr("GET /a%2Fb%20c "), HasSubstr("X-API-KEY: key")));
}

TEST(QtHttpClientTest, DoesNotCarryTheKeyToAnotherOrigin)
{
    // Made first, because its port goes into the Location header of the other. That it hears
    // nothing shows that the redirect is not followed; the 302 itself comes back to the caller.
    const Parrot other("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    const Parrot first(
        QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + other.Url() + "/\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_EQ(Get(first.Url()).status, 302);
    EXPECT_EQ(other.heard, "");
}

TEST(QtHttpClientTest, SendsOnlyTheHeadersThatItIsGivenAndThoseThatHttpNeeds)
{
    const Parrot parrot("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    const std::string host = "Host: 127.0.0.1:" + std::to_string(parrot.server.serverPort()) + "\r\n";
    Exchange({"POST", parrot.Url() + "/a", {{"Content-Type", "application/json"}, {"X-API-KEY", "key"}}, "{}"});
    Exchange({"DELETE", parrot.Url() + "/b", {{"X-API-KEY", "key"}}});
    // Comparing the whole text catches any header added on the way and any change of order. The
    // body "{}" brings Content-Length: 2, and the DELETE without a body carries none.
    EXPECT_EQ(parrot.heard, "POST /a HTTP/1.1\r\n" + host +
                                "Content-Type: application/json\r\nX-API-KEY: key\r\nContent-Length: 2\r\n"
                                "Connection: close\r\n\r\n{}"
                                "DELETE /b HTTP/1.1\r\n" +
                                host + "X-API-KEY: key\r\nConnection: close\r\n\r\n");
}

TEST(QtHttpClientTest, SendsARequestOnceWhateverBecomesOfItsConnection)
{
    // Twelve combinations, each of which must arrive exactly once. Sending again after a lost
    // reply could repeat what the server has already done, such as adding a ticket.
    for (const auto ending : {Dropper::Ending::AtOnce, Dropper::Ending::AfterActing, Dropper::Ending::MidReply})
        for (const char* method : {"GET", "POST", "PATCH", "DELETE"})
        {
            Dropper dropper(ending);
            const bool hasBody = method == std::string("POST") || method == std::string("PATCH");
            const net::HttpReply reply =
                Exchange({method, dropper.Url() + "/arena/addticket", {}, hasBody ? "{}" : ""});
            EXPECT_EQ(dropper.arrivals, 1) << method << " ending " << static_cast<int>(ending);
            // A reply whose head has come tells what the server did, though its body was cut off.
            const bool isHeard = ending == Dropper::Ending::MidReply;
            EXPECT_EQ(reply.status, isHeard ? 200 : 0) << method << " ending " << static_cast<int>(ending);
            EXPECT_EQ(reply.text, isHeard ? "half" : "") << method << " ending " << static_cast<int>(ending);
        }
    EXPECT_EQ(Get("http://127.0.0.1:1/").status, 0);
}

TEST(QtHttpClientTest, ReadsARepliesFramingAndKnowsWhenOneIsCutOff)
{
    struct Case
    {
        const char* received;
        bool isClosed;
        Progress progress;
        const char* body;
        int status = 200;
    };
    constexpr const char* head = "HTTP/1.1 200 OK\r\n";
    // Rows that start with neither "HTTP/" nor "<" get the 200 head in front, so "\r\nto the end"
    // is a reply without a length, whose end is known only when the connection closes. With four
    // of nine bytes received, an open connection means Incomplete and a closed one Broken, and the
    // body so far is kept in both. What follows the semicolon in a chunk's size line is ignored.
    const Case cases[] = {
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", false, Progress::Complete,
         "ok"},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n3;x=y\r\n!!!\r\n0\r\n\r\n", false, Progress::Complete, "ok!!!"},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nTrailer: 1\r\n\r\n", false, Progress::Complete, "ok"},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n5\r\nok", false, Progress::Incomplete, "ok"},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n5\r\nok", true, Progress::Broken, "ok"},
        {"Transfer-Encoding: chunked\r\n\r\nzz\r\n", false, Progress::Broken, ""},
        {"Content-Length: 9\r\n\r\nhalf", false, Progress::Incomplete, "half"},
        {"Content-Length: 9\r\n\r\nhalf", true, Progress::Broken, "half"},
        {"Content-Length: -1\r\n\r\n", false, Progress::Broken, ""},
        {"\r\nto the end", false, Progress::Incomplete, ""},
        {"\r\nto the end", true, Progress::Complete, "to the end"},
        {"Content-Length: 2\r\n", true, Progress::Broken, "", 0},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200", true, Progress::Broken, "", 0},
        {"HTTP/1.1 204 No Content\r\n\r\n", false, Progress::Complete, "", 204},
        {"<html>\r\n\r\n", true, Progress::Broken, "", 0},
        {"HTTP/1.1 2000 OK\r\n\r\n", true, Progress::Broken, "", 0},
        {"No colon\r\n\r\n", true, Progress::Broken, "", 0},
    };
    for (const Case& test : cases)
    {
        ReplyReader reader;
        QByteArray received = test.received;
        if (!received.startsWith("HTTP/") && !received.startsWith("<"))
            received.prepend(head);
        EXPECT_EQ(reader.Read(received, test.isClosed), test.progress) << test.received;
        EXPECT_EQ(reader.status, test.status) << test.received;
        EXPECT_EQ(reader.body, test.body) << test.received;
    }
}

TEST(QtHttpClientTest, SilenceEndsWithStatusZero)
{
    // The first answer is no byte at all, the second a head and four of nine bytes on a connection
    // that stays open. A reply cut off by a close keeps its 200, but a timeout yields 0 even after
    // the head has come. The temporary Parrot lives until the comparison is done, so it can still
    // answer.
    for (const char* answer : {"", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"})
        EXPECT_EQ(Get(Parrot(answer).Url(), std::chrono::milliseconds(200)).status, 0);
}

TEST(QtHttpClientTest, VerifiesTheCertificate)
{
    const test::TemporaryFolder folder;
    const std::string certificate = folder.Path() / "test.pem";
    tools::WriteTestCertificate(certificate);
    tools::LocalServer server(folder.Path() / "server.db");
    server.Start({"--cert", certificate, "--key", certificate});
    // Only the trust in the certificate changes between the two calls. The 401 shows that the
    // handshake then passed and that the server itself answered.
    EXPECT_EQ(Get(server.Url()).status, 0);
    tools::TrustCertificate(certificate);
    EXPECT_EQ(Get(server.Url()).status, 401);
}
}
}
