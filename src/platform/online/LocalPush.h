#pragma once

#include "online/login/FirebaseMessages.h"

#include <set>

namespace platform
{
/// A push service that nobody sends to. It only records its topics.
class LocalPush : public online::PushService
{
public:
    void Subscribe(const std::string& topic) override
    {
        if (isReachable)
            topics.insert(topic);
    }

    void Unsubscribe(const std::string& topic) override
    {
        if (isReachable)
            topics.erase(topic);
    }

    void RequestToken() override
    {
        if (isReachable)
            onTokenReceived.Raise("local-token");
    }

    std::set<std::string> topics;
    /// Tests switch this off to make every request fail.
    bool isReachable = true;
};
}
