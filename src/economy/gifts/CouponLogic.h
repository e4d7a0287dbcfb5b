#pragma once

#include "engine/core/Owner.h"

#include <string>

namespace shell
{
struct Context;
}

namespace economy
{
class RewardGrant;

/// Redeems coupon codes. The game server decides what a code is worth and remembers who has used it.
class CouponLogic
{
public:
    CouponLogic(shell::Context& context, RewardGrant& rewardGrant);

    void UseCouponCode(const std::string& code);

private:
    void OnCouponUsedCallback(int responseCode, const std::string& response);

    shell::Context& context;
    RewardGrant& rewardGrant;
    engine::Owner owner;
};
}
