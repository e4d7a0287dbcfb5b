#include "platform/online/QtHttpClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

namespace platform
{
namespace
{
std::string DecodeBody(QNetworkReply& reply)
{
    static const QRegularExpression charset(R"(charset="?([\w-]+))", QRegularExpression::CaseInsensitiveOption);
    const QString contentType = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    QStringDecoder decoder(charset.match(contentType).captured(1).toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return QString(decoder(reply.readAll())).toStdString();
}
}

class QtHttpClient::Transfer : public net::HttpTransfer
{
public:
    Transfer(const QtHttpClient& client, QNetworkReply* reply) : client(client), reply(reply) {}

    std::optional<net::HttpReply> Reply() override
    {
        if (client.holdsReplies || !reply->isFinished())
            return std::nullopt;
        // Qt closes a reply that has timed out, whatever had arrived of it.
        if (!reply->isOpen())
            return net::HttpReply{};
        return net::HttpReply{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), DecodeBody(*reply)};
    }

private:
    const QtHttpClient& client;
    std::unique_ptr<QNetworkReply> reply;
};

QtHttpClient::QtHttpClient(std::chrono::milliseconds patience)
{
    network.setTransferTimeout(static_cast<int>(patience.count()));
    network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

std::unique_ptr<net::HttpTransfer> QtHttpClient::Send(const net::HttpRequest& request)
{
    QNetworkRequest outgoing(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    const QByteArray method = QByteArray::fromStdString(request.method);
    QNetworkReply* reply = method == "GET" ? network.get(outgoing)
                           : method == "DELETE"
                               ? network.deleteResource(outgoing)
                               : network.sendCustomRequest(outgoing, method, QByteArray::fromStdString(request.body));
    return std::make_unique<Transfer>(*this, reply);
}

std::ptrdiff_t QtHttpClient::CountRequestsUnderWay() const
{
    return std::ranges::count_if(network.children(),
                                 [](const QObject* child)
                                 {
                                     const auto* reply = qobject_cast<const QNetworkReply*>(child);
                                     return reply != nullptr && !reply->isFinished();
                                 });
}

void QtHttpClient::WaitForReplies()
{
    while (CountRequestsUnderWay() > 0)
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
}
}
