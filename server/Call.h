#pragma once

#include "server/Clock.h"
#include "server/Database.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>

namespace server
{

using Json = nlohmann::ordered_json;

/// A long-played save is well under a tenth of this.
constexpr std::size_t maxBodyBytes = std::size_t{2} * 1024 * 1024;

enum class Status
{
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    LengthRequired = 411,
    InternalError = 500,
};

/// Thrown to turn a request down. Whatever the request had changed is rolled back.
struct Refusal : std::runtime_error
{
    Refusal(Status status, const std::string& message) : runtime_error(message), status(status) {}
    Status status;
};

/// The refusal of a banned player, whose reply also carries the reason.
struct Banned : Refusal
{
    explicit Banned(const std::string& reason) : Refusal(Status::Forbidden, reason) {}
};

/// One request as an endpoint sees it. Each reader refuses a value that is missing, of another type or out of range.
struct Call
{
    Database& db;
    Time now;
    int gameVersion;
    std::string pathValue;
    Json body;

    /// The uid in the body, or else in the path, once it is known to be a player in good standing.
    std::string Player() const;

    std::string Text(const char* key, std::size_t maxBytes = 256) const;
    int Integer(const char* key, int least = 0, int most = std::numeric_limits<int>::max()) const;
    /// A number from zero up.
    double Amount(const char* key) const;
};

/// Refuses anything but a JSON object of sane depth; `what` names the text in the message.
Json ParseObject(const std::string& text, const std::string& what);

/// The reply of an endpoint that has nothing to say.
Json Done();

} // namespace server
