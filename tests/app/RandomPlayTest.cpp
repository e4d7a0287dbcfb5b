/*
 * Lets a random player tap any visible button in six seeded games and checks after every hundred
 * taps that the record is still valid. Each game is built afresh from its seed, some from a rich
 * record and some from the usual one, so that both poverty and the upper limits are tried. The
 * checks cover the balances and a round trip through the saved form, and at the end the errors
 * logged over all games.
 */
#include "app/GameScene.h"
#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "state/record/Soundness.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace
{
// A hidden widget ends the search below it, so a button counts only if all its ancestors up to the
// root are shown.
void CollectButtons(shell::Widget& widget, std::vector<shell::Widget*>& buttons)
{
    if (!widget.IsShown())
        return;
    if (dynamic_cast<shell::Button*>(&widget) != nullptr)
        buttons.push_back(&widget);
    for (shell::Widget* const child : widget.Children())
        CollectButtons(*child, buttons);
}

/// Can afford everything, and is one step short of every maximum.
void MakeRich(state::Stats& record)
{
    record.level = state::LEVELLIMIT - 1;
    record.characterTierLevel = state::maxCharacterTier - 1;
    record.coin = 1e20;
    record.gem = 1e9;
    record.skillPoints = record.batRunes = 1000;
    record.isFirstBatCollected = record.isAdsRemoved = true;
    std::ranges::fill(record.stonesList, 1'000'000);
    // Has to follow the fill, which would overwrite it.
    record.stonesList[Index(state::Stone::CaveChest)] = 100;
    for (auto* skills : {&record.activeSkillsList, &record.passiveSkillsList})
        for (state::Skill& skill : *skills)
            skill.level = skill.maxLevel - 1;
    for (state::Potion& potion : record.potionsList)
        potion.level = potion.maxLevel - 1;
    for (state::StoneBuilding& building : record.buildingStoneUpgrades)
        building.currentLevel = building.maxLevel - 1;
}

// No dialog holds this player back: he also taps what lies under one, which tries every stale button.
TEST(RandomPlay, NeverOverspendsNorWritesASaveThatTheNextStartRefuses)
{
    // One past the last reward, because Range leaves out its upper bound. It relies on this
    // enumerator staying the last.
    constexpr int rewardNumbers = static_cast<int>(shell::RewardTypes::armorpenenhancement) + 1;
    const engine::LogCapture log;
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
    {
        SCOPED_TRACE(seed);
        // Seeds 2, 4 and 6 start rich, the odd ones with the prepared record.
        test::TestGame game(seed % 2 == 0 ? MakeRich : test::TestGame::Prepare(), seed);
        app::GameScene& scene = game.Scene();
        shell::Widget& root = game.game.core.root;
        // The last argument is true for seeds 5 and 6 only, which gives one usual and one rich
        // game with it.
        const menu::Test testPanel(scene.shell.context, scene.economy.itemDatabase, scene.economy.playerInventory,
                                   scene.shell.rewardMessages, game.game.core.signIn, seed > 4);
        // The taps come from a generator seeded like the game, so the seed in the trace is enough
        // to repeat a failure.
        engine::Random player(seed);
        for (int round = 0; round < 100; ++round)
        {
            scene.economy.rewardGrant.GrantAndShow({shell::RewardTypes{player.Range(0, rewardNumbers)}, 1000});
            // Opens the building panels directly, so their buttons are reachable wherever the hero
            // stands.
            for (shell::Widget* const building : scene.world.buildingPanels.buildings.Children())
                building->Show();
            game.Find("walkRight").Hold(player.Chance(0.7f));
            for (int tap = 0; tap < 100; ++tap)
            {
                // Gathered anew for each tap, since the last one may have shown, hidden or rebuilt
                // widgets and left old pointers dangling.
                std::vector<shell::Widget*> buttons;
                CollectButtons(root, buttons);
                buttons.at(player.Range(0, static_cast<int>(buttons.size())))->Tap();
                game.Run(player.Range(0.0f, 0.1f));
            }

            const state::Stats& record = game.stats.GetStats();
            // The record is written out and read back, then put through the check for adoption, so
            // a state that could not be loaded fails in the round that produced it.
            ASSERT_NO_THROW(state::RequireAdoptable(state::FromDocument(state::ToDocument(record))));
            ASSERT_THAT((std::array{record.coin, record.gem, record.bookBankTotal}), testing::Each(testing::Ge(0)));
            ASSERT_THAT((std::array{record.skillPoints, record.batRunes}), testing::Each(testing::Ge(0)));
            ASSERT_GE(std::ranges::min(record.stonesList), 0);
        }
    }
    // He also declines ads, and asks for one while another shows.
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::Each(testing::StartsWith("Rewarded ad")));
}
}
