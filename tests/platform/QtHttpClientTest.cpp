#include "platform/online/QtHttpClient.h"
#include "localserver/LocalServer.h"
#include "support/Paths.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace platform
{
namespace
{
using testing::HasSubstr;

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

net::HttpReply Get(const std::string& url, std::chrono::milliseconds patience = std::chrono::seconds(30))
{
    QtHttpClient client(patience);
    const auto transfer = client.Send({"GET", url, {{"X-API-KEY", "key"}}});
    client.WaitForReplies();
    return transfer->Reply().value();
}

TEST(QtHttpClientTest, KeepsTheEncodedPathAndDecodesTheNamedCharset)
{
    const Parrot parrot(
        "HTTP/1.1 403 No\r\nContent-Type: text/plain; charset=ISO-8859-1\r\nContent-Length: 1\r\n\r\n\xE9");
    const net::HttpReply reply = Get(parrot.Url() + "/a%2Fb%20c");
    EXPECT_EQ(reply.status, 403);
    EXPECT_EQ(reply.text, "é");
    EXPECT_THAT(parrot.heard, testing::AllOf(HasSubstr("GET /a%2Fb%20c "), HasSubstr("X-API-KEY: key")));
}

TEST(QtHttpClientTest, DoesNotCarryTheKeyToAnotherOrigin)
{
    const Parrot other("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    const Parrot first(
        QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + other.Url() + "/\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_EQ(Get(first.Url()).status, 302);
    EXPECT_EQ(other.heard, "");
}

TEST(QtHttpClientTest, SilenceEndsWithStatusZero)
{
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
    EXPECT_EQ(Get(server.Url()).status, 0);
    tools::TrustCertificate(certificate);
    EXPECT_EQ(Get(server.Url()).status, 401);
}
}
}
