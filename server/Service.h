#pragma once

#include "server/Clock.h"
#include "server/Database.h"

#include <mutex>
#include <string>

namespace server
{

/// The key that development builds of the game send.
constexpr const char* developmentApiKey = "00000000-0000-4000-8000-000000000000";

struct Settings
{
    std::string apiKey = developmentApiKey;
    /// Games older than this are asked to update.
    int gameVersion = 6;
    Clock clock = SystemTime;
};

struct Request
{
    std::string method;
    /// Already percent-decoded.
    std::string path;
    std::string apiKey;
    std::string body;
};

struct Response
{
    int status = 0;
    std::string body;
};

/// The game server without its socket. Requests may come from any thread; they take turns, each in one transaction.
class Service
{
public:
    Service(Database& db, Settings settings);

    /// A status of 200 means that the request's changes are on disk; any other, that it changed nothing.
    Response Handle(const Request& request);

private:
    Database& db;
    Settings settings;
    std::mutex turn;
};

/// A reply whose body holds only a `message`.
Response Failure(int status, const std::string& message);

} // namespace server
