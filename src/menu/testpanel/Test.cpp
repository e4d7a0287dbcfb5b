/*
 * Offers a set of shortcuts for bringing a player's record into a wanted state. The constructor
 * makes one button for each action, and only if the panel is offered; a tap calls the matching
 * member function through a pointer. Most actions write to the stats at once, while the skin goes
 * through the inventory and the reward messages, and the last button goes to the login.
 */
#include "menu/testpanel/Test.h"

#include "economy/inventory/PlayerInventory.h"
#include "online/login/FirebaseLogin.h"
#include "shell/rewards/RewardMessages.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemDatabase.h"

namespace menu
{
using shell::ButtonColor;

Test::Test(shell::Context& context, const state::ItemDatabase& itemDatabase, economy::PlayerInventory& playerInventory,
           shell::RewardMessages& rewardMessages, online::FirebaseLogin& firebaseLogin, bool isOffered)
    : stats(context.stats), itemDatabase(itemDatabase), playerInventory(playerInventory),
      rewardMessages(rewardMessages), firebaseLogin(firebaseLogin),
      background(context.root, "testPanel", shell::Initially::Hidden),
      hudButton(
          context.ui.gameNormalUIHolderFirst, "testButton", [this] { background.Show(); }, ButtonColor::DarkGrey)
{
    hudButton.Show(isOffered);
    if (!isOffered)
        return;

    // Adds one row and sets it up. The handler outlives this call, so it keeps `action` by value;
    // the text and icon are used only during the call.
    const auto add = [this](const char* text, const char* icon, ButtonColor color, void (Test::*action)())
    {
        // The row must exist before it can be fetched: with 4 rows, the count becomes 5 and the
        // new button is at index 4.
        buttons.Resize(buttons.Count() + 1);
        shell::Button& button = buttons[buttons.Count() - 1];
        button.SetText(shell::WithIcon(text));
        button.SetIcon(icon);
        button.SetColor(color);
        button.OnTap([this, action] { (this->*action)(); });
    };
    add("Add coins", "icons/coins", ButtonColor::Green, &Test::AddCoin);
    add("Add stones and a rune", "icons/stone-0", ButtonColor::Green, &Test::AddGem);
    add("Add levels and skill points", "icons/skill-point", ButtonColor::Green, &Test::AddSkillPoint);
    add("Add experience", "icons/exp", ButtonColor::Green, &Test::AddExp);
    add("Add map bonuses", "icons/map-bonus", ButtonColor::Green, &Test::AddMapBonuses);
    add("Add the arena skin", "icons/tab-skin", ButtonColor::Green, &Test::AddArenaSkin);
    add("Reset inventory and tier", "icons/inventory", ButtonColor::Orange, &Test::ResetInventory);
    add("Reset skill timers", "icons/skills", ButtonColor::Orange, &Test::ResetSkills);
    add("Reset souls", "icons/stone-16", ButtonColor::Orange, &Test::ResetSouls);
    add("Sign out and quit", "icons/player", ButtonColor::Red, &Test::Quit);
}

void Test::AddCoin()
{
    stats.SetCoin(1e15);
}

void Test::AddGem()
{
    // The position in the stones list doubles as the Stone value, so both must keep the same
    // order. Walking the whole list covers a stone added later.
    for (std::size_t i = 0; i < stats.GetStonesList().size(); ++i)
        stats.AddPotionStone(static_cast<state::Stone>(i), 1000);
    stats.SetBatRune(1);
}

void Test::AddSkillPoint()
{
    // The same call as in AddExp, with a vastly larger amount. The skill points are handled after
    // it, once this experience is in.
    stats.AddExp(1e60, false);
    stats.SetSkillPoints(100);
}

void Test::AddExp()
{
    stats.AddExp(100'000, false);
}

void Test::AddMapBonuses()
{
    constexpr int pickups = 300;
    // The call takes no amount, so the pickups are made one at a time.
    for (int i = 0; i < pickups; ++i)
        stats.IncreaseMapBonuses();
}

void Test::AddArenaSkin()
{
    // Counted from zero, so this is the fourth skin in the database. Reordering the skins would
    // change what the button gives.
    constexpr std::size_t arenaSkin = 3;
    playerInventory.AddNewItem(itemDatabase.GetItems(state::ItemType::Skin).at(arenaSkin));
    rewardMessages.OpenRewardScreen({shell::RewardTypes::skin1, 1});
}

void Test::ResetInventory()
{
    stats.ResetTierLevelForTest();
    stats.ResetStoneDropChanceForTest();
    stats.ResetAllInventories();
}

void Test::ResetSkills()
{
    // The loop must go by reference: a copy would take the zeros and leave the skill in the list
    // as it was.
    for (state::Skill& skill : stats.GetStats().activeSkillsList)
    {
        skill.currentCooldown = 0;
        skill.currentActiveTime = 0;
    }
}

void Test::ResetSouls()
{
    stats.ResetSouls();
}

void Test::Quit()
{
    firebaseLogin.SignOut();
}
}
