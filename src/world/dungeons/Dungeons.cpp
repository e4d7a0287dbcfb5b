/*
 * Carries a dungeon visit from the key to the victory screen or the time limit. EnterDungeon
 * spends the key, changes the map and starts the countdown; GoTown ends the visit, and the
 * countdown calls it too when time runs out. The flag modes.isInDungeon is shared with other code:
 * dungeon bosses take damage only while it is set. CompleteDungeon stores the dungeon's number, on
 * which the screen's buttons then act.
 */
#include "world/dungeons/Dungeons.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"
#include "world/Modes.h"
#include "world/maps/MapsUI.h"

namespace world
{
namespace
{
using engine::FormatFixed;
using engine::GetNumberFormat;
using shell::ButtonColor;

}

Dungeons::Dungeons(shell::Context& context, Modes& modes, MapsUI& mapsUI)
    : context(context), modes(modes), mapsUI(mapsUI),
      dungeonTimerObject(context.ui.gameNormalUIHolderMain, "dungeonTimer", shell::Initially::Hidden),
      completedScreen(context.root, "dungeonCompleted", context.sound), owner(context.loop)
{
    owner.Listen(context.stats.onGemUpdated,
                 [this]
                 {
                     // A hidden screen needs no refresh, since CompleteDungeon updates both
                     // buttons before it shows them.
                     if (!completedScreen.IsShown())
                         return;
                     // Entering depends on keys, not gems, but keys are sold for gems, so this
                     // button is refreshed as well.
                     CheckEnterButtons();
                     CheckBuyKeyButtons();
                 });
}

void Dungeons::EnterDungeon(int i)
{
    const state::Stone key = dungeonTables.at(i).key;
    if (context.stats.GetStone(key) < 1)
        return;
    context.stats.AddPotionStone(key, -1);
    // Like every world switch, this ends the visit before it.
    mapsUI.ChangeToDungeonMap(i);
    completedScreen.Hide();
    // The flag, countdown and label come after the map change. Set earlier, they would be cleared
    // along with the visit that the change ends.
    modes.isInDungeon = true;
    owner.Start(ReduceDungeonTimer());
    dungeonTimerObject.Show();
}

void Dungeons::GoTown()
{
    modes.isInDungeon = false;
    dungeonTimerObject.Hide();
    owner.StopAll();
}

bool Dungeons::GetIsInDungeon() const
{
    return modes.isInDungeon;
}

engine::Routine Dungeons::ReduceDungeonTimer()
{
    // Shows 300 down to 1 for a second each; 0 is never shown.
    for (int dungeonTimer = DUNGEONCOMPLETETIMER; dungeonTimer > 0; --dungeonTimer)
    {
        dungeonTimerObject.SetText("<sprite=0>Complete the dungeon in " + FormatFixed(dungeonTimer) + " seconds.");
        co_await engine::Seconds{1};
    }
    GoTown();
    mapsUI.ChangeMap(townMap);
    context.ui.OpenPopUp("You could not slay the dungeon boss in the given time! Try again once you are stronger!");
}

void Dungeons::CompleteDungeon(const DungeonReward& reward)
{
    context.sound.PlayDungeonCompletedSound();

    // One pair of icon and text for each row of the screen, in the order shown.
    const std::pair<std::string, std::string> prizes[] = {
        {"icons/coin", GetNumberFormat(reward.coins)},
        {"icons/exp", GetNumberFormat(reward.exp)},
        {"icons/gem", FormatFixed(reward.gems)},
        {GetStoneIcon(state::Stone::Egg), FormatFixed(reward.eggs)},
        {GetStoneIcon(reward.potionStone), FormatFixed(reward.potionStones)},
        {GetStoneIcon(reward.chest), FormatFixed(GetDungeonChestCount(context.stats))}};
    completedTexts.Resize(std::size(prizes));
    for (std::size_t i = 0; i < std::size(prizes); ++i)
    {
        completedTexts[i].SetIcon(prizes[i].first);
        completedTexts[i].SetText(shell::WithIcon(prizes[i].second));
    }

    // Must precede the two checks, which look up the key and the price by it. It also stays behind
    // for the enter and buy buttons.
    completedDungeon = reward.dungeonNumber;
    CheckEnterButtons();
    CheckBuyKeyButtons();
    completedScreen.PopUp();
}

void Dungeons::CheckEnterButtons()
{
    const state::Stone key = dungeonTables.at(completedDungeon).key;
    enterAgainButton.SetIcon(GetStoneIcon(key));
    enterAgainButton.SetText("<sprite=0>1");
    enterAgainButton.SetOffered(context.stats.GetStone(key) >= 1, ButtonColor::Green);
}

void Dungeons::CheckBuyKeyButtons()
{
    // Both functions of keySeller must be set before a victory is shown or a key bought, since
    // calling an empty std::function throws.
    const int price = keySeller.getPrice(completedDungeon);
    buyKeyButton.SetText(shell::CountText(price));
    buyKeyButton.SetOffered(context.stats.GetGem() >= price, ButtonColor::Purple);
}

// Ends the visit before changing the map, in the same order as when time runs out.
void Dungeons::CloseDungeon()
{
    completedScreen.Close();
    GoTown();
    mapsUI.ChangeMap(townMap);
}
}
