/*
 * Offers the first uncollected level gift on a HUD button and pays it when tapped. CheckButton
 * picks the gift and binds the button to it, and runs again after each level-up and each payout.
 */
#include "economy/gifts/FreeGemsByLevel.h"

#include "shell/Context.h"

namespace economy
{
namespace
{
struct Gift
{
    int level;
    int gems;
};

// Looked up by the index of a LevelGift, so the rows must keep that order. A missing row would be
// zero-filled, a gift of no gems at level 0.
constexpr std::array<Gift, state::allLevelGifts.size()> gifts{
    {{5, 3000}, {10, 4000}, {20, 5000}, {30, 6000}, {40, 7000}, {50, 8000}}};
}

FreeGemsByLevel::FreeGemsByLevel(shell::Context& context)
    : context(context), levelGemsButton(context.ui.gameNormalUIHolderFirst, "levelGiftButton"), owner(context.loop)
{
    CheckButton();
    owner.Listen(context.stats.onLevelUp, [this] { CheckButton(); });
}

void FreeGemsByLevel::CheckButton()
{
    // At level 12 with only the first gift collected, this stops at "Lv.10" in yellow; once that
    // is paid, it shows "Lv.20", grey and locked.
    for (const state::LevelGift gift : state::allLevelGifts)
    {
        if (context.stats.GetIsLevelFreeGemsCollected(gift))
            continue;
        const int level = gifts.at(engine::Index(gift)).level;
        const bool isLocked = context.stats.GetLevel() < level;
        levelGemsButton.SetText("Lv." + std::to_string(level));
        levelGemsButton.SetColor(isLocked ? shell::ButtonColor::DarkGrey : shell::ButtonColor::Yellow);
        levelGemsButton.OnTap([this, gift] { GetFreeGems(gift); });
        lockImage.Show(isLocked);
        return;
    }
    levelGemsButton.Hide();
}

void FreeGemsByLevel::GetFreeGems(state::LevelGift gift)
{
    const auto [level, gems] = gifts.at(engine::Index(gift));
    // The button can be tapped while locked, so the level is tested here.
    if (context.stats.GetLevel() < level || context.stats.GetIsLevelFreeGemsCollected(gift))
        return;
    context.sound.PlayButtonSound();
    context.ui.OpenRewardScreen(shell::RewardScreenKind::Gem, gems);
    context.stats.SetGem(gems);
    context.stats.SetLevelFreeGemsCollectedToTrue(gift);
    CheckButton();
}
}
