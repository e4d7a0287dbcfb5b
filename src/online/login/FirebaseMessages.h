#pragma once

#include "engine/core/Owner.h"

#include <string>

namespace state
{
class StatsManager;
}

namespace online
{
/// The port to the push-message service. Nobody waits for what is asked of it.
class PushService
{
public:
    virtual ~PushService() = default;

    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual void RequestToken() = 0;

    engine::Event<std::string> onTokenReceived;
    /// Carries the sender.
    engine::Event<std::string> onMessageReceived;
};

/// The player's two push topics. It is made with the game scene, and subscribes a new record to both.
class FirebaseMessages
{
public:
    FirebaseMessages(engine::Loop& loop, state::StatsManager& hub, PushService& push);

    void SubscribeToLeaderboard();
    void SubscribeToOther();
    void UnSubscribeToLeaderboard();
    void UnSubscribeToOther();

private:
    state::StatsManager& hub;
    PushService& push;
    engine::Owner owner;
};
}
