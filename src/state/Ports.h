#pragma once

#include "engine/time/DateTime.h"
#include "state/MyServerType.h"

#include <functional>
#include <string>

/// What the game state needs to know of the game server. The floor above implements these.
namespace state
{
/// Every date in the record is a time of this clock, never of the device's.
class ServerClock
{
public:
    virtual ~ServerClock() = default;
    virtual engine::DateTime GetCurrentTime() const = 0;
};

class ServerChoice
{
public:
    virtual ~ServerChoice() = default;
    virtual MyServerType GetServerType() const = 0;
};

class CloudSave
{
public:
    /// Gets the HTTP status, 0 when there was no answer, and the reply's text.
    using Callback = std::function<void(int responseCode, const std::string& response)>;

    virtual ~CloudSave() = default;
    virtual void UpdateGameState(const std::string& uid, const std::string& jsonData, Callback callback) = 0;
};
}
