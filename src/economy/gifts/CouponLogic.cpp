/*
 * Sends a coupon code to the server and pays out what the reply grants. UseCouponCode puts up the
 * loading screen and starts the request, and OnCouponUsedCallback takes it down and sorts the
 * reply into server failure, refusal or reward.
 */
#include "economy/gifts/CouponLogic.h"

#include "economy/rewards/RewardGrant.h"
#include "engine/text/Markup.h"
#include "net/API.h"
#include "shell/Context.h"

#include <QString>

namespace economy
{
CouponLogic::CouponLogic(shell::Context& context, RewardGrant& rewardGrant)
    : context(context), rewardGrant(rewardGrant), owner(context.loop)
{
}

void CouponLogic::UseCouponCode(const std::string& code)
{
    // An empty code stops here, before the loading screen or any request.
    if (code.empty())
    {
        context.ui.OpenPopUp("Enter a coupon code.");
        return;
    }
    context.ui.OpenLoading(true);
    // Upper and lower case count as the same code: "Gift" is sent as "gift". Spaces are sent as
    // typed.
    const std::string lowerCase = QString::fromStdString(code).toLower().toStdString();
    owner.Start(context.api.UseCouponNewVersion(context.stats.GetUID(), lowerCase,
                                                [this](int status, const std::string& reply)
                                                { OnCouponUsedCallback(status, reply); }));
}

void CouponLogic::OnCouponUsedCallback(int responseCode, const std::string& response)
{
    // Comes before every return below, or a failed request would leave the loading screen up.
    context.ui.OpenLoading(false);
    if (net::IsServerFailure(responseCode))
    {
        context.ui.OpenPopUp("Cannot connect to server. Try again later.");
        return;
    }
    const auto reply = net::ReadReply<net::CouponResponse>(response);
    if (!reply)
        return;
    if (net::IsRefusal(responseCode))
    {
        context.ui.OpenPopUp(engine::PlainText(reply->message));
    }
    else if (net::IsSuccess(responseCode) && reply->reward)
    {
        std::vector<shell::Reward> rewards;
        for (const net::CouponReward& entry : *reply->reward)
            rewards.push_back({static_cast<shell::RewardTypes>(entry.type), static_cast<double>(entry.amount)});
        rewardGrant.GrantAndShowAll(rewards);
    }
}
}
