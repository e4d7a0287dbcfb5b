/*
 * Checks how rewards are shown and what they add to the saved state. rewardMessages turns each
 * reward into a screen of its own, while grant books the goods and, in its combined calls, shows
 * them as well. CloseRewards works through the open screens and returns their texts in order,
 * which lets a test compare a whole batch at once. Rewards that cannot be stored appear as a
 * pop-up instead of a reward screen.
 */
#include "state/record/Document.h"
#include "support/EconomyFixture.h"

#include <gmock/gmock.h>

namespace
{
using shell::RewardTypes;
using enum RewardTypes;
using state::ItemType;
using state::Stone;
using testing::ElementsAre;

struct Rewards : testing::Test, test::EconomyFixture
{
};

TEST_F(Rewards, ABatchIsShownInOrderEachInItsOwnWords)
{
    int closings = 0;
    rewardMessages.onClosed.Subscribe([&] { ++closings; });
    // The next assignment replaces this batch, so no egg turns up in the closed screens. onClosed
    // is raised once for the batch, not once for each screen.
    rewardMessages.AssignRewardList({{egg, 1}, {egg, 2}});
    rewardMessages.AssignRewardList({{coin, 1234567},
                                     {gem, 1234.5},
                                     {coinboost, 1800},
                                     {levelup, 2},
                                     {damageenhancement, 1500},
                                     {potionstone1, 5},
                                     {pet2, 1},
                                     {RewardTypes{33}, 4}});
    EXPECT_THAT(CloseRewards(),
                ElementsAre("Coin: 1.23M", "Gem: 1235", "Coin Boost: 30 minutes", "Level: +2 Level",
                            "Damage Enhancement: x1,500 attacks.", "Red Stone: 5", "Frostbite: 1", ": 4"));
    EXPECT_EQ(closings, 1);

    rewardMessages.AssignRewardList({{egg, 1}, {egg, 2}});
    // Opening a single reward discards the batch that was waiting; otherwise the eggs would follow
    // the gems.
    rewardMessages.OpenRewardScreen({gem, 3});
    EXPECT_THAT(CloseRewards(), ElementsAre("Gem: 3"));
}

TEST_F(Rewards, EveryNumberHasItsPicturesAndEveryKnownOneAName)
{
    const auto isDrawn = [this](const shell::Widget& picture)
    { return content.Find("art/" + picture.GetState().icon + ".svg").has_value(); };
    // The range covers the named numbers 0 to 32 and one unknown number at each end. Unknown ones
    // still need a picture that exists in the content, but have an empty name.
    for (int number = -1; number <= 33; ++number)
    {
        SCOPED_TRACE(number);
        rewardMessages.OpenRewardScreen({RewardTypes{number}, 1});
        EXPECT_TRUE(isDrawn(Find("rewardPicture")));
        EXPECT_EQ(Text("rewardNameText").empty(), number < 0 || number > 32);
        const bool isSkin = (number >= 1 && number <= 3) || number == 18;
        EXPECT_EQ(Find("skinParts").GetState().rowCount, isSkin ? 5 : 0);
        for (const shell::Widget* part : Find("skinParts").Children())
            EXPECT_TRUE(isDrawn(*part));
    }
}

TEST_F(Rewards, EachNumberGrantsItsGoods)
{
    // The returned reader holds its own copy of kind, because it is called long after this call
    // has ended.
    const auto stone = [this](Stone kind) { return [this, kind] { return hub.GetStone(kind); }; };
    int tickets = 0;
    grant.onArenaTicketsGranted.Subscribe([&](int count) { tickets += count; });
    // An amount of 2.75 tells the kinds of reward apart. Gems, coins and experience keep the
    // fraction, stones and tickets drop it to 2, a boost adds 1800, a pet gains one level, and a
    // flag goes from 0 to 1.
    const std::tuple<RewardTypes, std::function<double()>, double> cases[] = {
        {gem, [&] { return stats.gem; }, 2.75},
        {coin, [&] { return stats.coin; }, 2.75},
        {expreward, [&] { return stats.currentExp; }, 2.75},
        {bronzekey, stone(Stone::BronzeKey), 2},
        {silverkey, stone(Stone::SilverKey), 2},
        {goldkey, stone(Stone::GoldKey), 2},
        {gearnut, stone(Stone::GearNut), 2},
        {soulpiece, stone(Stone::SoulPiece), 2},
        {oyster, stone(Stone::Oyster), 2},
        {arenaticket, [&] { return tickets; }, 2},
        {coinboost, [&] { return stats.coinBoostTime; }, 1800},
        {preciousitemdropchanceboost, [&] { return stats.preciousItemDropChanceBoostTime; }, 1800},
        {pet1, [&] { return stats.petsList[3].petLevel; }, 1},
        {pet2, [&] { return stats.petsList[4].petLevel; }, 1},
        {removeads, [&] { return stats.isAdsRemoved; }, 1},
        {arenaspeedx2, [&] { return stats.is2xArenaSpeedBought; }, 1},
        {arenaspeedx4, [&] { return stats.is4xArenaSpeedBought; }, 1},
    };
    for (const auto& [type, read, gain] : cases)
    {
        const double before = read();
        EXPECT_TRUE(grant.AddReward({type, 2.75}));
        EXPECT_EQ(read() - before, gain) << static_cast<int>(type);
    }

    // Comparing the whole document catches a change to any saved field, not just to the ones read
    // above.
    const std::string before = state::ToDocument(stats);
    for (const int number : {-1, 11, 12, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
        grant.AddReward({RewardTypes{number}, 5});
    EXPECT_EQ(state::ToDocument(stats), before);
}

TEST_F(Rewards, ASkinThatDoesNotFitIsReportedInPlaceOfItsPopUp)
{
    const int firstUid = hub.GetUniqueItemID();
    // The assertion also ends the loop if a grant fails, which would otherwise leave the slot
    // count unchanged forever. An amount of 9 still takes a single slot and a single id.
    while (inventory.CountEmptySlots(ItemType::Skin) > 1)
        ASSERT_TRUE(grant.AddReward({skin1, 9}));

    // skin4 takes the last slot and skin2 finds none, yet the gems after it are still granted and
    // shown.
    grant.GrantAndShowAll({{skin4, 1}, {skin2, 1}, {gem, 5}});
    const state::Item& last = stats.inventorySkinItemsList.back().item.value();
    EXPECT_EQ(last.itemId, 4);
    EXPECT_EQ(last.uid, firstUid + 17);
    // The next id follows directly on that of skin4, so the refused skin2 used none up.
    EXPECT_EQ(hub.GetUniqueItemID(), firstUid + 18);
    EXPECT_THAT(CloseRewards(), ElementsAre(last.itemName + ": 1", "Gem: 5"));
    EXPECT_EQ(Text("popUpText"), "Inventory is full!");

    // The old pop-up has to go first, or the check below would pass on the message left from the
    // batch.
    ui.ClosePopUp();
    grant.GrantAndShow({skin3, 1});
    EXPECT_TRUE(IsVisible("popUpText"));
    EXPECT_FALSE(IsVisible("rewardPopUp"));
}
}
