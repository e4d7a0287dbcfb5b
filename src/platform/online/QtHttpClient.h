#pragma once

#include "net/Http.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <cstdint>
#include <vector>

namespace platform
{
/// HTTP/1.1 on Qt's sockets, on a thread of its own, so that no frame waits for the network.
///
/// A request goes out once, on a connection of its own that closes after the reply, and is never sent again on its
/// caller's behalf: a connection that fails, or is lost before the head of the reply has come, ends the request with
/// status 0, whatever the server may have done with it; one lost during the body hands on the status and what came.
/// Certificates are verified against Qt's default configuration, and a redirect is followed only within the origin, as
/// another would be given the API key.
class QtHttpClient : public net::HttpClient
{
public:
    /// A request that hears nothing for `patience` ends with status 0, and what comes after is ignored.
    explicit QtHttpClient(std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest& request) override;

    std::ptrdiff_t CountRequestsUnderWay() const;

    /// Runs Qt's event loop until no request is under way, so that the next frame delivers every reply.
    void WaitForReplies();

    /// While this is on, requests go out but their replies are not handed over: a slow network on stepped time.
    void HoldReplies(bool hold) { holdsReplies = hold; }

private:
    struct Outcome;
    class Exchange;
    class Courier;
    class Transfer;

    std::chrono::milliseconds patience;
    /// Lives on `thread`, which deletes it when it ends.
    Courier* courier;
    QThread thread;
    /// Lives on this thread. The network thread posts to it when a request is done, to wake `WaitForReplies`.
    QObject waker;
    std::vector<const Transfer*> transfers;
    std::uint64_t lastId = 0;
    bool holdsReplies = false;
};
}
