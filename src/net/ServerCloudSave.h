/*
 * Implements the saver's port by starting the API's routine on an owner of its own, so a callback
 * still pending when this object is destroyed does not run.
 */
#pragma once

#include "engine/core/Owner.h"
#include "net/API.h"
#include "state/Ports.h"

namespace net
{
/// Carries the saver's cloud save to the game server.
class ServerCloudSave : public state::CloudSave
{
public:
    ServerCloudSave(engine::Loop& loop, const API& api) : api(api), owner(loop) {}

    void UpdateGameState(const std::string& uid, const std::string& jsonData, API::StatusCallback<> callback) override
    {
        owner.Start(api.UpdateGameState(uid, jsonData, std::move(callback)));
    }

private:
    const API& api;
    engine::Owner owner;
};
}
