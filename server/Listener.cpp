/*
 * Runs the HTTP or HTTPS server until a signal asks it to stop. `Listen` blocks the stop signals,
 * then builds, connects and binds the server, and lets it accept on a thread of its own while the
 * calling thread waits. Requests go to `Service::Handle` whatever their path, and its responses
 * leave as JSON through `Fill`.
 */
#include "server/Listener.h"

#include "server/Call.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <future>

namespace server
{
namespace
{

using Outcome = httplib::Server::HandlerResponse;

constexpr std::size_t threadCount = 32;

void Fill(httplib::Response& out, const Response& response)
{
    out.status = response.status;
    out.set_content(response.body, "application/json");
}

/// The size limit holds only for a plain body of declared length, so no other is read.
Outcome RefuseUnboundedBody(const httplib::Request& in, httplib::Response& out)
{
    // httplib calls this before it reads a body. A GET without a length passes, a POST without one
    // gets 411, and a transfer or content encoding is refused with any method.
    const bool hasBody = in.method != "GET" && in.method != "DELETE";
    if (!in.has_header("Transfer-Encoding") && !in.has_header("Content-Encoding") &&
        (!hasBody || in.has_header("Content-Length")))
        return Outcome::Unhandled;
    Fill(out, Failure(static_cast<int>(Status::LengthRequired), "A body must be plain and declare its length."));
    return Outcome::Handled;
}

std::unique_ptr<httplib::Server> MakeServer(const Address& address)
{
    if (address.certificate.empty())
        return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(address.certificate.c_str(), address.key.c_str());
    // The constructor does not throw over an unreadable file, so the result has to be asked for.
    if (!secure->is_valid())
        throw std::runtime_error("The certificate or its key cannot be read");
    return secure;
}

void Connect(httplib::Server& http, Service& service)
{
    // Holds a reference, so the service must outlive the server. The pool's threads may call it at
    // the same time.
    const httplib::Server::Handler handle = [&service](const httplib::Request& in, httplib::Response& out) {
        Fill(out, service.Handle({in.method, in.path, in.get_header_value("X-API-KEY"), in.body}));
    };
    http.Get(".*", handle).Post(".*", handle).Patch(".*", handle).Put(".*", handle).Delete(".*", handle);
    http.set_pre_routing_handler(RefuseUnboundedBody);
    // The service's own error replies pass through here too. They have a body and stay as they
    // are; only a reply that httplib left empty gets this text.
    http.set_error_handler(
        [](const httplib::Request&, httplib::Response& out)
        {
            if (out.body.empty())
                Fill(out, Failure(out.status, "The request is malformed or too large."));
        });
    http.set_payload_max_length(maxBodyBytes);
    http.set_tcp_nodelay(true);
    // An idle connection would hold a thread, and a game asks only every few seconds.
    http.set_keep_alive_max_count(1);
    http.new_task_queue = [] { return new httplib::ThreadPool(threadCount); }; // NOLINT: httplib takes ownership
}

int Bind(httplib::Server& http, const Address& address)
{
    // httplib's own options would let two servers share a port, and its queue holds only five connections.
    const auto listening = std::make_shared<socket_t>();
    // The server keeps this callback after `Bind` returns, hence the shared pointer. SO_REUSEADDR
    // allows a restart while old connections are still in TIME_WAIT.
    http.set_socket_options(
        [listening](socket_t socket)
        {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            *listening = socket;
        });
    // Port 0 lets the system choose, and the number it chose is returned. Failure is -1 either
    // way.
    const int port = address.port == 0                               ? http.bind_to_any_port(address.host)
                     : http.bind_to_port(address.host, address.port) ? address.port
                                                                     : -1;
    if (port < 0)
        throw std::runtime_error(
            fmt::format("Cannot listen on {}: port {} is taken or not allowed", address.host, address.port));
    // A second `listen` on the same socket replaces its short queue with one of up to SOMAXCONN
    // connections.
    listen(*listening, SOMAXCONN);
    return port;
}

} // namespace

bool Address::IsLoopback() const
{
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return ntohl(numeric.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

void Listen(const Address& address, Service& service)
{
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // New threads inherit this mask, and `sigwait` needs its signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto http = MakeServer(address);
    Connect(*http, service);
    const int port = Bind(*http, address);
    // The policy has to be explicit: a deferred task would not start before `get`, and the loop
    // below would never end.
    auto serving = std::async(std::launch::async,
                              [&]
                              {
                                  const bool wasStopped = http->listen_after_bind();
                                  // Wakes the `sigwait` below when the server ends by itself;
                                  // otherwise it would go on waiting with nothing being served.
                                  // After an ordinary stop the signal is blocked and merely stays
                                  // pending.
                                  kill(getpid(), SIGTERM);
                                  return wasStopped;
                              });
    // `stop` does nothing to a server that is not running yet.
    while (!http->is_running() && serving.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
    {
    }
    // Shows the port actually bound, which matters when port 0 was asked for.
    fmt::print("Listening on {}://{}:{}\n", address.certificate.empty() ? "http" : "https", address.host, port);
    // Output to a pipe is buffered, so without this a process waiting for the line might not see
    // it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    http->stop();
    // Waits for the serving thread to finish; false means that it ended through a failure and not
    // through `stop`.
    if (!serving.get())
        throw std::runtime_error("The listening socket failed");
}

} // namespace server
