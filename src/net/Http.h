#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net
{
struct HttpRequest
{
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpReply
{
    /// 0 when no reply arrived.
    int status = 0;
    /// In UTF-8.
    std::string text;
};

/// A request under way. Destroying it gives the request up.
class HttpTransfer
{
public:
    virtual ~HttpTransfer() = default;

    /// Absent until the request is done.
    virtual std::optional<HttpReply> Reply() = 0;
};

/// The port to the network. It must outlive its transfers.
class HttpClient
{
public:
    virtual ~HttpClient() = default;

    virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};

constexpr bool IsSuccess(int status)
{
    return status >= 200 && status <= 299;
}

constexpr bool IsRefusal(int status)
{
    return status >= 400 && status <= 499;
}

/// No answer, or the server's own failure: screens tell the player the same for both.
constexpr bool IsServerFailure(int status)
{
    return status == 0 || status == 500;
}
}
