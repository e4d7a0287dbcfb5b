/*
 * Declares the seller of the cave's two boosts, with a row of HUD buttons and the one offer window
 * that they share. Control passes from OpenADUI to WatchADYes and, once the ad has earned it, to
 * GiveAdReward.
 */
#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace shell
{
class MyRewardedAd;
}

namespace world
{
class Banners;

/// The two boosts of a cave run. Each costs one ad and lasts until the run ends.
class InfiniteRunADBoosts
{
public:
    // The values serve as indexes into the table of kinds and into the button rows.
    enum class Boost
    {
        Speed,
        Damage
    };

    InfiniteRunADBoosts(shell::Context& context, shell::MyRewardedAd& rewardedAd, Banners& banners);

    void OpenADUI(Boost boost);
    void CloseADUI();
    void WatchADYes(Boost boost);
    /// Ends both boosts and withdraws an open offer.
    void OnMapEntranceResetAdBonuses();

private:
    struct BoostButton : shell::Button
    {
        using Button::Button;
        shell::Panel adIcon{*this, "adMark"};
    };

    bool IsActive(Boost boost) const;
    void GiveAdReward(Boost boost);
    void UpdateButtons();

    // Stays ahead of the widgets and the owner, whose initializers use it.
    shell::Context& context;
    shell::MyRewardedAd& rewardedAd;
    Banners& banners;

    shell::Rows<BoostButton> buttons;
    shell::Window adWatchBackground{context.root, "runBoostOffer", context.sound};
    shell::Picture adWatchIcon{adWatchBackground, "runBoostIcon"};
    shell::Label adWatchText{adWatchBackground, "runBoostText"};
    // Starts with an empty handler, because the boost to offer is known only once OpenADUI runs.
    shell::Button adWatchButton{adWatchBackground, "runBoostWatch", {}, shell::ButtonColor::Green};
    shell::Button closeButton{adWatchBackground, "runBoostClose", [this] { CloseADUI(); }};
    engine::Owner owner{context.loop};
};
}
