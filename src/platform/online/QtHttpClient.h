#pragma once

#include "net/Http.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace platform
{
/// HTTP through Qt. Certificates are verified, and a redirect to another origin, which would be given the API key, is
/// not followed. Transfers get on only while Qt's event loop runs.
class QtHttpClient : public net::HttpClient
{
public:
    /// A request that hears nothing for `patience` ends with status 0.
    explicit QtHttpClient(std::chrono::milliseconds patience = std::chrono::seconds(30));

    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest& request) override;

    std::ptrdiff_t CountRequestsUnderWay() const;

    /// Runs Qt's event loop until no request is under way, so that the next frame delivers every reply.
    void WaitForReplies();

    /// While this is on, requests go out but their replies are not handed over: a slow network on stepped time.
    void HoldReplies(bool hold) { holdsReplies = hold; }

private:
    class Transfer;

    QNetworkAccessManager network;
    bool holdsReplies = false;
};
}
