/*
 * Switches the HUD between game modes by showing and hiding whole groups of widgets, and runs the
 * shared pop-up and reward screens. Each layout method sets the groups it names and leaves the
 * rest as they were, so the result can depend on the mode before. ShowButtonGroups is the common
 * step that sets the two groups of normal controls. The cave button follows its own rule
 * throughout: it is shown only once the first bat is collected.
 */
#include "shell/hud/UIManager.h"

#include "engine/core/Math.h"
#include "shell/sound/SoundManager.h"
#include "state/hub/StatsManager.h"

namespace shell
{
namespace
{
struct RewardLook
{
    const char* title;
    const char* icon;
};

// Indexed by RewardScreenKind, so the rows must keep the order of that enum: Egg is 2 and finds
// the third row.
constexpr std::array<RewardLook, 10> rewardLooks{{{"Gem", "icons/gem"},
                                                  {"Coin", "icons/coins"},
                                                  {"Egg", "icons/stone-5"},
                                                  {"Bronze Key", "icons/stone-6"},
                                                  {"Silver Key", "icons/stone-7"},
                                                  {"Gold Key", "icons/stone-8"},
                                                  {"Chest (Tier 1)", "icons/stone-9"},
                                                  {"Chest (Tier 2)", "icons/stone-10"},
                                                  {"Chest (Tier 3)", "icons/stone-11"},
                                                  {"Precious Item Drop Chance +%5", "icons/boost-drop"}}};
}

// The status hangs under gameNormalUIHolderMain, which is declared before it and so is already
// built here.
UIManager::UIManager(engine::Loop& loop, state::StatsManager& stats, SoundManager& sound, Widget& root)
    : hud(root, "hud"), status(loop, stats, gameNormalUIHolderMain), stats(stats), sound(sound),
      popUpBackground(root, "popUp", Initially::Hidden),
      rewardScreenBackground(root, "rewardScreen", Initially::Hidden),
      loadingBackground(root, "loading", Initially::Hidden)
{
    leftArrow.SetIcon("icons/arrow-down");
    ShowButtonGroups(true);
}

void UIManager::OpenPopUp(std::string textMessage)
{
    popUpBackground.Show();
    popUpText.SetText(std::move(textMessage));
    sound.PlayScreenPopUpSound();
}

void UIManager::OpenRewardScreen(RewardScreenKind kind, int amount)
{
    // The lookup throws for a kind beyond the table, before any sound is played or the screen is
    // touched.
    const RewardLook& look = rewardLooks.at(engine::Index(kind));
    sound.PlayUIRewardSound();
    rewardScreenBackground.Show();
    rewardIconHolder.SetIcon(look.icon);
    rewardTitleText.SetText(look.title);
    rewardAmountText.SetText(std::to_string(amount));
}

void UIManager::CloseRewardScreen()
{
    sound.PlayButtonSound();
    rewardScreenBackground.Hide();
}

void UIManager::ChangeGameUI(bool isGlobalBoss)
{
    gameNormalUIHolderMain.Show();
    gameNormalUIHolder.Show(stats.GetIsTutorialCompleted() && !isGlobalBoss);
    globalBossUIHolder.Show(isGlobalBoss);
    ShowButtonGroups(true);
    arenaUIHolder.Hide();
    infiniteRunUIHolder.Hide();
}

void UIManager::ChangeGameUIArena()
{
    for (Panel* group : {&gameNormalUIHolderMain, &gameNormalUIHolder, &globalBossUIHolder, &infiniteRunUIHolder})
        group->Hide();
    ShowButtonGroups(true);
    arenaUIHolder.Show();
}

void UIManager::ChangeGameUIInfiniteRun()
{
    for (Panel* group : {&gameNormalUIHolderMain, &gameNormalUIHolder, &globalBossUIHolder, &arenaUIHolder})
        group->Hide();
    ShowButtonGroups(false);
    infiniteRunUIHolder.Show();
}

void UIManager::ChangeGameUIFromTutorialFirst(bool isGlobalBoss)
{
    gameNormalUIHolder.Show(!isGlobalBoss);
    gameNormalUIHolderFirst.Hide();
    gameNormalUIHolderSecond.Show();
    // Hides every button in the row but the town's, including those that features have added; the
    // cave button is then set by its own rule.
    for (Widget* button : gameNormalUIHolderSecond.Children())
        button->Show(button == &townButton);
    caveButton.Show(stats.GetIsFirstBatCollected());
    arenaUIHolder.Hide();
    infiniteRunUIHolder.Hide();
}

void UIManager::ChangeGameUIFromTutorialSecond(bool isGlobalBoss)
{
    gameNormalUIHolder.Show(!isGlobalBoss);
    ShowButtonGroups(true);
}

void UIManager::ShowButtonGroups(bool isShown)
{
    gameNormalUIHolderFirst.Show(isShown);
    gameNormalUIHolderSecond.Show(isShown);
    // Sets each button anew, which undoes the tutorial's shortened row. A button that its feature
    // has hidden is shown again here too.
    for (Widget* button : gameNormalUIHolderSecond.Children())
        button->Show(button != &caveButton || stats.GetIsFirstBatCollected());
}

void UIManager::LeftButtonsDownClick()
{
    sound.PlayButtonSound();
    leftButtons.Show(!leftButtons.IsShown());
    // Read after the toggle, so the arrow matches the new state.
    leftArrow.SetIcon(leftButtons.IsShown() ? "icons/arrow-up" : "icons/arrow-down");
}
}
