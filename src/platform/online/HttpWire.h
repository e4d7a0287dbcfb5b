#pragma once

#include "net/Http.h"

#include <QByteArray>
#include <QUrl>

#include <utility>
#include <vector>

/// HTTP/1.1 as it goes over a connection that carries one request and is then closed.
namespace platform
{
/// The request's bytes: the caller's headers, and beyond them only Host, Content-Length and "Connection: close".
QByteArray RequestBytes(const net::HttpRequest& request, const QUrl& url);

/// Reads a reply from the bytes that have arrived so far. Interim replies (1xx) are passed over.
class ReplyReader
{
public:
    enum class Progress
    {
        Incomplete,
        Complete,
        /// Not HTTP, or cut off before its end.
        Broken
    };

    /// `received` is everything that has arrived; `isClosed` says that nothing more will.
    Progress Read(const QByteArray& received, bool isClosed);

    /// The first value of a header, or nothing.
    QByteArray Header(QByteArrayView name) const;

    /// 0 until the head has been read. A reply that is cut off in its body keeps its status.
    int status = 0;
    /// As much of it as has arrived.
    QByteArray body;

private:
    Progress ReadChunks(const QByteArray& received, qsizetype at, bool isClosed);

    /// Names in lower case.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};
}
