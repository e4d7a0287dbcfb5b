/*
 * Writes an HTTP/1.1 request as bytes and reads the reply from bytes. The reader keeps no place
 * between calls: the caller passes everything received so far, and each call parses it again from
 * the first byte. It passes over interim heads, takes the final one, and then finds the end of the
 * body by status, by chunks, by length or by the end of the connection, in that order.
 */
#include "platform/online/HttpWire.h"

#include <QList>

namespace platform
{
namespace
{
using Progress = ReplyReader::Progress;

constexpr QByteArrayView lineEnd = "\r\n";
constexpr QByteArrayView headEnd = "\r\n\r\n";

Progress Unfinished(bool isClosed)
{
    // More bytes may still complete the reply, unless the connection is closed.
    return isClosed ? Progress::Broken : Progress::Incomplete;
}

bool HasBody(const net::HttpRequest& request)
{
    // An empty POST still announces a length of 0, while an empty GET sends no Content-Length at
    // all.
    return !request.body.empty() || (request.method != "GET" && request.method != "HEAD" && request.method != "DELETE");
}

QByteArray Host(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 host contains colons itself, so brackets set it apart from the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    return url.port() < 0 ? host : host + ':' + QByteArray::number(url.port());
}
}

QByteArray RequestBytes(const net::HttpRequest& request, const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();

    QByteArray bytes =
        QByteArray::fromStdString(request.method) + ' ' + target + " HTTP/1.1\r\nHost: " + Host(url) + "\r\n";
    for (const auto& [name, value] : request.headers)
        bytes += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
    if (HasBody(request))
        bytes += "Content-Length: " + QByteArray::number(std::ssize(request.body)) + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    return bytes + QByteArray::fromStdString(request.body);
}

Progress ReplyReader::Read(const QByteArray& received, bool isClosed)
{
    status = 0;
    body.clear();
    qsizetype start = 0;
    while (true)
    {
        const qsizetype end = received.indexOf(headEnd, start);
        // Even bytes that are not HTTP stay Incomplete until an empty line arrives or the
        // connection closes.
        if (end < 0)
            return Unfinished(isClosed);
        // Splitting at the line feed leaves a carriage return on the lines, which the trimming
        // below removes.
        const QList<QByteArray> lines = received.mid(start, end - start).split('\n');
        const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
        bool isNumber = false;
        const int code = statusLine.value(1).toInt(&isNumber);
        if (!statusLine.front().startsWith("HTTP/1.") || statusLine.value(1).size() != 3 || !isNumber || code < 100)
            return Progress::Broken;
        headers.clear();
        for (const QByteArray& line : lines.sliced(1))
        {
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                return Progress::Broken;
            headers.emplace_back(line.first(colon).trimmed().toLower(), line.sliced(colon + 1).trimmed());
        }
        start = end + headEnd.size();
        // After a 100 the loop goes round again and parses the head behind it. The status is set
        // only once a final head has been parsed whole, so a reply broken before that leaves it at
        // 0.
        if (code >= 200)
        {
            status = code;
            break;
        }
    }

    // These never have a body, whatever their headers announce.
    if (status == 204 || status == 304)
        return Progress::Complete;
    if (Header("transfer-encoding").toLower().endsWith("chunked"))
        return ReadChunks(received, start, isClosed);
    if (const QByteArray length = Header("content-length"); !length.isNull())
    {
        bool isNumber = false;
        const qint64 size = length.toLongLong(&isNumber);
        if (!isNumber || size < 0)
            return Progress::Broken;
        // `mid` gives what is there: with a length of 10 and 4 bytes received, the body holds 4
        // and the reply is unfinished.
        body = received.mid(start, size);
        return body.size() == size ? Progress::Complete : Unfinished(isClosed);
    }
    // Without a length, the body runs to the end of the connection.
    if (!isClosed)
        return Progress::Incomplete;
    body = received.sliced(start);
    return Progress::Complete;
}

// Starts at the first size line. "5;x=1", "hello", "0" and an empty line add "hello" to the body
// and complete it. Sizes are hexadecimal, so "1a" means 26 bytes.
Progress ReplyReader::ReadChunks(const QByteArray& received, qsizetype at, bool isClosed)
{
    while (true)
    {
        const qsizetype sizeEnd = received.indexOf(lineEnd, at);
        if (sizeEnd < 0)
            return Unfinished(isClosed);
        QByteArray sizeText = received.mid(at, sizeEnd - at);
        if (const qsizetype extension = sizeText.indexOf(';'); extension >= 0)
            sizeText.truncate(extension);
        bool isNumber = false;
        const qint64 size = sizeText.trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            return Progress::Broken;
        at = sizeEnd + lineEnd.size();
        if (size == 0)
        {
            // Trailers, if any, end with an empty line.
            const bool isEnded = received.sliced(at).startsWith(lineEnd) || received.indexOf(headEnd, at) >= 0;
            return isEnded ? Progress::Complete : Unfinished(isClosed);
        }
        // Written as a subtraction because `at + size` could overflow with a huge size. A chunk
        // joins the body once it and its line end are there.
        if (received.size() - at - lineEnd.size() < size)
            return Unfinished(isClosed);
        if (QByteArrayView(received).sliced(at + size, lineEnd.size()) != lineEnd)
            return Progress::Broken;
        body += received.mid(at, size);
        at += size + lineEnd.size();
    }
}

QByteArray ReplyReader::Header(QByteArrayView name) const
{
    // Stored names are in lower case, so `name` must be too. A missing header gives a null array.
    const auto found = std::ranges::find_if(headers, [name](const auto& header) { return header.first == name; });
    return found != headers.end() ? found->second : QByteArray();
}
}
