#pragma once

#include "engine/core/Owner.h"
#include "shell/widgets/Window.h"

namespace shell
{
struct Context;
class AnalyticsManager;
class MyRewardedAd;
}

namespace economy
{
/// The piggy bank's HUD button and screen. Kills fill it with gems, and every four hours an ad shakes a tenth out.
class PiggyBank
{
public:
    PiggyBank(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::AnalyticsManager& analytics);

    void OpenPiggyBank();
    void ClosePiggyBank();
    void CollectWithAd();
    bool canShake() const;

private:
    void GiveAdReward();
    void UpdateUI();
    void UpdateDownGemText();
    void InstantiateDiamondAddedObject(int amount);
    void UpdateShakeText();

    shell::Context& context;
    shell::MyRewardedAd& myRewardedAd;
    shell::AnalyticsManager& analytics;

    /// Selected while the bank is full, which turns its pig green.
    shell::Button openButton;
    shell::Label gemTextDown{openButton, "gemTextDown"};
    shell::Label gemAddedText{openButton, "piggyGemAdded"};

    shell::Window piggyBankBackground;
    shell::Button closeButton{piggyBankBackground, "piggyClose", [this] { ClosePiggyBank(); }};
    shell::Label gemText{piggyBankBackground, "piggyGemText"};
    shell::Label maxGemText{piggyBankBackground, "maxGemText"};
    shell::Label payoutText{piggyBankBackground, "payoutText"};
    shell::Bar slider{piggyBankBackground, "piggySlider"};
    shell::Button shakeButton{piggyBankBackground, "shakeButton", [this] { CollectWithAd(); }};
    engine::Owner owner;
};
}
