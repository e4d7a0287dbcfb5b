#pragma once

#include "net/Http.h"

#include <deque>
#include <stdexcept>
#include <string_view>

namespace test
{
/// A network on which the test answers by hand. An answer reaches its caller in the next frame.
class FakeHttp : public net::HttpClient
{
public:
    struct Exchange
    {
        net::HttpRequest request;
        std::optional<net::HttpReply> reply;
    };

    std::unique_ptr<net::HttpTransfer> Send(const net::HttpRequest& request) override
    {
        return std::make_unique<Transfer>(exchanges.emplace_back(Exchange{request}));
    }

    /// Answers the oldest open request whose address contains `path`, and returns it.
    const net::HttpRequest& Answer(std::string_view path, int status, std::string text = "")
    {
        for (Exchange& exchange : exchanges)
            if (!exchange.reply && exchange.request.url.find(path) != std::string::npos)
            {
                exchange.reply = {status, std::move(text)};
                return exchange.request;
            }
        throw std::logic_error("No request for " + std::string(path) + " is open.");
    }

    /// How many requests were sent to an address that contains `path`.
    int Count(std::string_view path = "") const
    {
        int count = 0;
        for (const Exchange& exchange : exchanges)
            count += exchange.request.url.find(path) != std::string::npos ? 1 : 0;
        return count;
    }

    std::deque<Exchange> exchanges;

private:
    struct Transfer : net::HttpTransfer
    {
        explicit Transfer(const Exchange& exchange) : exchange(exchange) {}
        std::optional<net::HttpReply> Reply() override { return exchange.reply; }

        const Exchange& exchange;
    };
};
}
