/*
 * Turns a request's JSON into checked values for the endpoints. `ParseObject` vets a text as a
 * whole; the readers of `Call` then fetch single members through `Member` and throw a `Refusal`
 * for whatever does not fit. An endpoint can thus use what it gets back without testing type or
 * range again.
 */
#include "server/Call.h"

#include <fmt/format.h>

namespace server
{
namespace
{

// A body that is not an object has no members, so any key counts as missing there.
const Json& Member(const Json& body, const char* key)
{
    const auto found = body.find(key);
    if (found == body.end())
        throw Refusal(Status::BadRequest, fmt::format("{} is missing.", key));
    return *found;
}

} // namespace

std::string Call::Player() const
{
    std::string uid = body.is_object() ? Text("uid") : pathValue;
    auto player = db.Query("SELECT ban_reason FROM players WHERE uid = ?", uid);
    if (!player.executeStep())
        throw Refusal(Status::NotFound, "There is no such player.");
    if (!player.isColumnNull(0))
        throw Banned(player.getColumn(0).getString());
    return uid;
}

std::string Call::Text(const char* key, std::size_t maxBytes) const
{
    const auto* text = Member(body, key).get_ptr<const std::string*>();
    if (!text || text->empty() || text->size() > maxBytes)
        throw Refusal(Status::BadRequest, fmt::format("{} must be a text of 1 to {} bytes.", key, maxBytes));
    return *text;
}

int Call::Integer(const char* key, int least, int most) const
{
    const Json& value = Member(body, key);
    // Compared as double, which holds every int exactly, because converting to int first could cut
    // a larger number down: 4294967297 would turn into 1. A number written 3.0 does not count as
    // an integer.
    if (!value.is_number_integer() || value.get<double>() < least || value.get<double>() > most)
        throw Refusal(Status::BadRequest, fmt::format("{} must be a whole number from {} to {}.", key, least, most));
    return value.get<int>();
}

double Call::Amount(const char* key) const
{
    const Json& value = Member(body, key);
    if (!value.is_number() || value.get<double>() < 0)
        throw Refusal(Status::BadRequest, fmt::format("{} must be a number from 0 up.", key));
    return value.get<double>();
}

Json ParseObject(const std::string& text, const std::string& what)
{
    // Writing and copying JSON recurse, so a deep enough document would overflow the stack.
    constexpr int maxDepth = 32;
    // Throws as soon as the parser goes too deep, before the rest is built. Returning true keeps
    // the value.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&)
    {
        if (depth > maxDepth)
            throw Refusal(Status::BadRequest, what + " is nested too deeply.");
        return true;
    };
    // Without exceptions, malformed text gives a discarded value, which is no object and so meets
    // the refusal below.
    Json parsed = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        throw Refusal(Status::BadRequest, what + " must be a JSON object.");
    return parsed;
}

Json Done()
{
    return {{"message", "OK"}};
}

} // namespace server
