/*
 * Subscribes a first-session player to both push topics, then leaves each topic to the four
 * methods, which tell the push service and note the choice in the hub together.
 */
#include "online/login/FirebaseMessages.h"

#include "engine/core/Log.h"
#include "state/hub/StatsManager.h"

namespace online
{
namespace
{
// Subscribing and unsubscribing must name the same topic, so both read it from here.
constexpr const char* leaderboardsTopic = "leaderboards";
constexpr const char* otherTopic = "other";
}

FirebaseMessages::FirebaseMessages(engine::Loop& loop, state::StatsManager& hub, PushService& push)
    : hub(hub), push(push), owner(loop)
{
    // The token is a secret, and stays out of the log.
    owner.Listen(push.onTokenReceived, [] { engine::LogInfo("Received a registration token"); });
    owner.Listen(push.onMessageReceived,
                 [](const std::string& sender) { engine::LogInfo("Received a new message from: {}", sender); });

    if (!hub.GetIsFirstSessionForNotifications())
        return;
    SubscribeToLeaderboard();
    SubscribeToOther();
    // Cleared after both subscriptions, so that later constructions return early and do not undo a
    // topic the player has left.
    hub.SetIsFirstEntryForNotifications(false);
}

void FirebaseMessages::SubscribeToLeaderboard()
{
    push.Subscribe(leaderboardsTopic);
    hub.SetSubscribeLeaderboardNotifications(true);
    push.RequestToken();
}

void FirebaseMessages::SubscribeToOther()
{
    push.Subscribe(otherTopic);
    hub.SetSubscribeOtherNotifications(true);
}

void FirebaseMessages::UnSubscribeToLeaderboard()
{
    push.Unsubscribe(leaderboardsTopic);
    hub.SetSubscribeLeaderboardNotifications(false);
}

void FirebaseMessages::UnSubscribeToOther()
{
    push.Unsubscribe(otherTopic);
    hub.SetSubscribeOtherNotifications(false);
}
}
