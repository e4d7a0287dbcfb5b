/*
 * Checks how items and stones move between the inventory, the hero, the chests and the market.
 * Gear empties the inventories and the purse, and the two fixtures built on it each open one
 * screen. Tests hand out items with Give, act through taps and drags, and compare the filled slots
 * listed by Held. Many actions have two steps, a choice and a confirmation, and several tests
 * change the state in between to show that the second step checks it again.
 */
#include "economy/inventory/ChestOpen.h"
#include "economy/inventory/PlayerInventoryUI.h"
#include "economy/market/MarketUI.h"
#include "support/EconomyFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace
{
using economy::InventoryTab;
using shell::ButtonColor;
using state::ItemType;
using state::Stone;
using testing::ElementsAre;
using testing::HasSubstr;

struct Gear : testing::Test, test::EconomyFixture
{
    Gear()
    {
        hub.ResetAllInventories();
        stats.coin = 0;
        stats.gem = 0;
    }

    // Adds the copies one by one, each to the first free slot, so the order of calls fixes the
    // slot numbers that the tests use later.
    void Give(ItemType type, int itemId, int level = 1, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            inventory.AddNewItem(test::OwnedItem(type, itemId, level));
    }

    /// The filled slots, each as "slot: order number/level".
    std::vector<std::string> Held(ItemType type = ItemType::Melee) const
    {
        std::vector<std::string> held;
        for (int i = 0; i < state::INVENTORYSTACKSIZE; ++i)
            if (const auto& item = hub.GetInventoryItemList(type)[i].item)
                held.push_back(fmt::format("{}: {}/{}", i, item->itemId, item->itemLevel));
        return held;
    }
};

struct Inventory : Gear
{
    Inventory() { Tap("inventoryButton"); }

    // The drop is received by the target, which gets the dragged widget as its argument.
    void Drag(const std::string& from, const std::string& to) const { Find(to).Drop(Find(from)); }
    void Drag(int from, int to) const { Drag(Slot(from), Slot(to)); }
    static std::string Slot(int slot) { return fmt::format("inventorySlots/{}", slot); }

    // The slot number is the stone's index in its enum, so reordering the enum also moves the
    // literal slot names used in these tests, such as slot 17 for the pearl.
    void Choose(Stone stone)
    {
        screen.ChooseInventoryTab(InventoryTab::Stones);
        Tap(fmt::format("stoneSlots/{}", Index(stone)));
    }

    economy::ChestOpen chests{context, items, inventory};
    economy::PlayerInventoryUI screen{context, root, analytics, inventory, chests};
};

struct Market : Gear
{
    Market() { Tap("marketButton"); }

    economy::MarketUI market{context, root, analytics, items, inventory};
};

TEST_F(Inventory, OpensOnTheSwordsWithNothingChosen)
{
    Give(ItemType::Melee, 7, 2);
    Tap(Slot(0));
    EXPECT_EQ(Text("inventorySlots/0/itemOrderText"), "P7");
    EXPECT_EQ(Text("itemBonus"), "2.70K");
    Tap("inventoryTabs/5");
    EXPECT_EQ(Text("stoneName"), "Choose an Item");
    for (const char* name : {"mergeAll", "useStone", "itemPanel", "inventorySlots", "skinBonusesText"})
        EXPECT_FALSE(IsVisible(name)) << name;

    Tap("inventoryClose");
    Tap("inventoryButton");
    EXPECT_EQ(Text("itemName"), "Choose an Item");
    EXPECT_TRUE(IsVisible(Slot(0)));
    EXPECT_FALSE(IsVisible("equip") || IsVisible("stonePanel") || Find(Slot(0)).GetState().isSelected);
    // One opening comes from the fixture's constructor and one from the reopening above.
    EXPECT_EQ(Counted(shell::Counter::inventoryOpened), 2);
}

TEST_F(Inventory, ADropMovesOrMergesAndOtherwiseChangesNothing)
{
    Give(ItemType::Melee, 3, 7, 2);
    Give(ItemType::Melee, 3, 1);
    Give(ItemType::Melee, 4, 7);
    int bursts = 0;
    Find(Slot(1)).onPulsed.Subscribe([&] { ++bursts; });

    // In turn: a slot onto itself, the same item at another level, another item at the same level,
    // an empty slot onto a filled one, and an empty slot onto an empty one. None may change the
    // inventory.
    for (const auto& [from, to] : {std::pair{0, 0}, {0, 2}, {0, 3}, {9, 0}, {9, 10}})
        Drag(from, to);
    // Nothing is worn yet, so this drag has no item to bring.
    Drag("equippedSlots/0", Slot(9));
    EXPECT_THAT(Held(), ElementsAre("0: 3/7", "1: 3/7", "2: 3/1", "3: 4/7"));

    Tap(Slot(0));
    // Two equal items at level 7 become one at level 8 in the target slot, which pulses once. The
    // chosen slot 0 is now empty, so its equip button must go.
    Drag(0, 1);
    Drag(2, 17);
    EXPECT_THAT(Held(), ElementsAre("1: 3/8", "3: 4/7", "17: 3/1"));
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(Text(Slot(1)), "8");
    EXPECT_FALSE(IsVisible("equip"));
    EXPECT_EQ(Text("mergeBonusText"), "Merge damage bonus: <color=green>%1</color>");
}

TEST_F(Inventory, MergeAllMergesEachPairOnceForFiveGems)
{
    Give(ItemType::Necklace, 1, 1, 5);
    Tap("inventoryTabs/7");
    hub.SetGem(4.99);
    Tap("mergeAll");
    EXPECT_EQ(ColorOf("mergeAll"), ButtonColor::LightGrey);
    EXPECT_EQ(Held(ItemType::Necklace).size(), 5);

    // SetGem adds, so the 4.99 left from the refused try is cleared first to make the balance
    // exactly 10.
    stats.gem = 0;
    hub.SetGem(10);
    EXPECT_EQ(ColorOf("mergeAll"), ButtonColor::Purple);
    Tap("mergeAll");
    // Slots 0 and 1 merge into 1, and slots 2 and 3 into 3. The two new level 2 items are equal as
    // well but wait for the next tap, and the 5 gems cover the whole pass, not each pair.
    EXPECT_THAT(Held(ItemType::Necklace), ElementsAre("1: 1/2", "3: 1/2", "4: 1/1"));
    Tap("mergeAll");
    EXPECT_THAT(Held(ItemType::Necklace), ElementsAre("3: 1/3", "4: 1/1"));
    EXPECT_EQ(hub.GetGem(), 0);

    hub.SetGem(5);
    Tap("mergeAll");
    // With levels 3 and 1 left there is no pair, so the tap is not charged.
    EXPECT_EQ(hub.GetGem(), 5);
}

TEST_F(Inventory, MergeAllTurnsGreyWhenADragTakesTheLastPair)
{
    hub.SetGem(5);
    Give(ItemType::Melee, 1, 1, 3);
    Drag(0, 1);
    // One level 2 and one level 1 item remain. The gems would suffice, so the grey comes from the
    // missing pair, and a drag has to refresh it.
    EXPECT_EQ(ColorOf("mergeAll"), ButtonColor::LightGrey);
}

TEST_F(Inventory, EquippingSwapsAndUnequippingNeedsAFreeSlot)
{
    Give(ItemType::Melee, 1);
    Give(ItemType::Melee, 2, 3);
    for (const int slot : {0, 1})
    {
        Tap(Slot(slot));
        Tap("equip");
    }
    // Equipping the second sword puts the first one back into slot 1, which the second has just
    // left.
    EXPECT_THAT(Held(), ElementsAre("1: 1/1"));
    EXPECT_EQ(Text("equippedSlots/0"), "3");
    EXPECT_THAT(dynamic_cast<shell::Portrait&>(Find("inventoryHero")).Skins(), testing::Contains("MELEE 2"));
    const int wornUid = hub.GetEquippedItem(ItemType::Melee)->uid;

    // With the sword in slot 1 these 17 fill all 18 slots, leaving no room for the worn item.
    Give(ItemType::Melee, 5, 1, 17);
    Tap("equippedSlots/0");
    EXPECT_FALSE(IsVisible("sellItem"));
    Tap("equip");
    EXPECT_EQ(TakePopUp(), "You cannot unequip an item while inventory is full!");
    ASSERT_TRUE(hub.GetEquippedItem(ItemType::Melee));

    // Frees slot 4. The worn item is still chosen, so equip can be tapped again without choosing
    // it anew.
    hub.RemoveItem(test::OwnedItem(ItemType::Melee, 5), 4);
    Tap("equip");
    EXPECT_FALSE(hub.GetEquippedItem(ItemType::Melee));
    EXPECT_EQ(Held()[4], "4: 2/3");
    // The item returns under a new, higher uid, so a uid kept from before unequipping no longer
    // finds it.
    EXPECT_GT(hub.GetInventoryItemList(ItemType::Melee)[4].item->uid, wornUid);
}

TEST_F(Inventory, AnItemIsSoldOnceAndOnlyWhileItIsInItsSlot)
{
    Give(ItemType::Melee, 1, 2, 2);
    Tap(Slot(0));
    EXPECT_EQ(Text("sellItemPrice"), "<sprite=0>300.00");
    // Cancelling closes the sale, so the confirmation after it must sell nothing. The next loop
    // confirms twice and is paid once.
    for (const char* name : {"sellItem", "itemSaleCancel", "itemSaleConfirm"})
        Tap(name);
    EXPECT_EQ(hub.GetCoin(), 0);
    for (const char* name : {"sellItem", "itemSaleConfirm", "itemSaleConfirm"})
        Tap(name);
    EXPECT_EQ(hub.GetCoin(), 300);

    Tap(Slot(1));
    Tap("sellItem");
    // The item leaves slot 1 while its sale is open and another item takes the place. Confirming
    // must sell neither the newcomer nor the moved item.
    Drag(1, 5);
    Give(ItemType::Melee, 15, 1, 2);
    Tap("itemSaleConfirm");
    EXPECT_EQ(hub.GetCoin(), 300);
    EXPECT_THAT(Held(), ElementsAre("0: 15/1", "1: 15/1", "5: 1/2"));
}

TEST_F(Inventory, SkinsShowTheirBonusesAndCanBeWornUnseen)
{
    Give(ItemType::Skin, 4, 2);
    Give(ItemType::Skin, 1);
    Tap("inventoryTabs/6");
    // No skin is worn at this point: owning them is enough for their bonuses to count in the
    // totals.
    EXPECT_EQ(Text("skinBonusesText"), "Your current total skin bonuses:\nCoin:%12\nExp:%12\nDamage:%15\n"
                                       "Pvp damage:%48\nHealth:%48\nArmor pen:%48");
    Tap(Slot(0));
    EXPECT_EQ(Text("skinBonuses/0"), "Pvp damage: %48");
    Tap(Slot(1));
    EXPECT_EQ(Text("skinBonuses/2"), "<sprite=0>%15");
    EXPECT_FALSE(IsVisible("showSkin"));

    Tap("equip");
    Tap("equippedSlots/5");
    EXPECT_TRUE(Find("showSkin").GetState().isSelected);
    Tap("showSkin");
    EXPECT_FALSE(Find("showSkin").GetState().isSelected);
    // The skin is still equipped and has merely stopped being shown.
    EXPECT_FALSE(hub.GetEquippedItem(ItemType::Skin)->showSkin);
}

TEST_F(Inventory, AStoneSellsForAGemButNeverBelowZero)
{
    hub.AddPotionStone(Stone::Pearl, 2);
    Choose(Stone::Pearl);
    EXPECT_EQ(Text("stoneName"), "Pearl");
    // The first useStone opens the sale and one pearl is sold. The second confirmation finds the
    // sale closed, and the last tap opens it again for the check below.
    for (const char* name : {"useStone", "stoneSaleConfirm", "stoneSaleConfirm", "useStone"})
        Tap(name);
    EXPECT_EQ(Text("stoneSlots/17"), "x1");

    // Takes the last pearl away while the sale is open, so the confirmation must pay no gem and
    // leave the count at zero.
    hub.AddPotionStone(Stone::Pearl, -1);
    Tap("stoneSaleConfirm");
    Tap("useStone");
    EXPECT_EQ(hub.GetStone(Stone::Pearl), 0);
    EXPECT_EQ(hub.GetGem(), 1);
    EXPECT_EQ(ColorOf("useStone"), ButtonColor::LightGrey);
    EXPECT_FALSE(IsVisible("stoneSale"));
}

TEST_F(Inventory, AChestGivesAnyGearOfItsTierAtTheUpgradedLevel)
{
    hub.IncreaseBuildingStoneUpgradeLevel(state::BuildingUpgrade::Chest);
    hub.AddPotionStone(Stone::Tier2Chest, 300);
    Choose(Stone::Tier2Chest);
    std::set<std::string> drawn;
    // One round more than there are chests, to show that the last tap opens nothing and the count
    // does not go negative.
    for (int i = 0; i < 301; ++i)
    {
        Tap("useStone");
        for (const ItemType type : state::allItemTypes)
        {
            for (const std::string& item : Held(type))
                drawn.insert(fmt::format("{} {}", Name(type), item));
            // Empties slot 0 so that the next item lands there again. The type and the slot decide
            // what is removed: id 1 is not among the ids drawn here.
            hub.RemoveItem(test::OwnedItem(type, 1), 0);
        }
    }
    EXPECT_EQ(hub.GetStone(Stone::Tier2Chest), 0);
    // Five gear types times the five ids from 6 to 10. With equal odds, 300 draws give each
    // combination about twelve chances to appear.
    EXPECT_EQ(drawn.size(), 25);
    EXPECT_THAT(drawn, testing::Each(testing::MatchesRegex("(Melee|Armor|Shield|Helmet|Boot) 0: ([6-9]|10)/2")));
    EXPECT_THAT(Text("chestItemName"), HasSubstr(" (Lv.2)"));
}

TEST_F(Inventory, AChestIsKeptWhileAnyInventoryIsFull)
{
    // Fills the necklaces alone. One full inventory blocks the chest although the others are
    // empty.
    Give(ItemType::Necklace, 1, 1, 18);
    hub.AddPotionStone(Stone::Tier1Chest, 1);
    Choose(Stone::Tier1Chest);
    Tap("useStone");
    EXPECT_EQ(TakePopUp(), "You need to have at least 1 empty slot in inventory!");
    EXPECT_EQ(hub.GetStone(Stone::Tier1Chest), 1);
    EXPECT_FALSE(IsVisible("chestOpening"));
}

TEST_F(Inventory, TheCaveIsNeverAskedForMoreChestsThanAreOwned)
{
    std::vector<int> requests;
    // Plays the part of the cave: it notes each request and takes that many chests out of the
    // stock.
    screen.OnRunChestsRequested().Subscribe(
        [&](int amount)
        {
            requests.push_back(amount);
            hub.AddPotionStone(Stone::CaveChest, -amount);
        });
    hub.AddPotionStone(Stone::CaveChest, 4);
    Choose(Stone::CaveChest);
    Tap("useStone");
    EXPECT_EQ(Text("useAllStones"), "Open X3");
    // The button still offers three, but two are left when it is tapped, so two are requested. The
    // following tap finds none and requests nothing.
    hub.AddPotionStone(Stone::CaveChest, -1);
    Tap("useAllStones");
    Tap("useStone");
    EXPECT_THAT(requests, ElementsAre(1, 2));
    EXPECT_FALSE(IsVisible("useAllStones"));
}

TEST_F(Market, SellsForExactlyThePriceAndOnlyOncePerWindow)
{
    hub.SetCoin(599);
    Tap("marketTiles/0");
    EXPECT_EQ(Text("buyMax"), "Buy Max (X1)");
    for (const char* name : {"buy", "buyMax"})
    {
        EXPECT_EQ(ColorOf(name), ButtonColor::LightGrey);
        Tap(name);
    }
    EXPECT_THAT(Held(), ElementsAre());

    // SetCoin adds: 599 + 601 makes 1200, enough for two swords at 600. The second buy tap still
    // gets nothing, because the first purchase closed the window.
    hub.SetCoin(601);
    Tap("buy");
    Tap("buy");
    EXPECT_EQ(TakePopUp(), "Item has been added to your inventory!");
    Tap("marketTiles/0");
    EXPECT_EQ(ColorOf("buy"), ButtonColor::Yellow);
    Tap("buy");
    EXPECT_THAT(Held(), ElementsAre("0: 1/1", "1: 1/1"));
    EXPECT_EQ(hub.GetCoin(), 0);
    EXPECT_EQ(Counted(shell::Counter::itemMarketOpened), 1);
}

TEST_F(Market, BuyMaxChargesForNoMoreThanFit)
{
    // 2000 coins cover three swords for 1800, so the free slots are not yet the limit.
    hub.SetCoin(2000);
    Tap("marketTiles/0");
    EXPECT_EQ(Text("buyMaxPrice"), "<sprite=0>1.80K");
    Tap("buyMax");
    EXPECT_EQ(TakePopUp(), "X3 item has been added to your inventory!");

    hub.SetCoin(1e13);
    const double coins = hub.GetCoin();
    Tap("marketTiles/0");
    EXPECT_EQ(Text("buyMax"), "Buy Max (X15)");
    // Leaves 2 of the 15 offered slots free. The purchase must count the room again and charge for
    // 2, which is 1200.
    Give(ItemType::Melee, 2, 1, 13);
    Tap("buyMax");
    EXPECT_EQ(TakePopUp(), "X2 item has been added to your inventory!");

    Tap("marketTiles/0");
    EXPECT_EQ(ColorOf("buyMax"), ButtonColor::LightGrey);
    for (const char* name : {"buy", "buyMax"})
    {
        Tap(name);
        EXPECT_EQ(TakePopUp(), "Inventory is full!");
    }
    // Both refusals on a full inventory cost nothing, so the two swords are the whole difference.
    EXPECT_EQ(hub.GetCoin(), coins - 1200);
}

TEST_F(Market, NecklacesWaitForTheSecondTier)
{
    hub.SetCoin(1e12);
    for (const bool isLocked : {true, false})
    {
        for (const char* name : {"marketTabs/5", "marketTiles/0", "buy"})
            Tap(name);
        EXPECT_EQ(IsVisible("marketLock"), isLocked);
        EXPECT_EQ(Held(ItemType::Necklace).empty(), isLocked);
        // Raises the tier after the locked round, so the second round runs the same taps with
        // necklaces open.
        hub.IncreaseCharacterTierLevel();
    }
}

TEST_F(Market, FollowsItsBuildingUpgradeAtOnce)
{
    hub.IncreaseBuildingStoneUpgradeLevel(state::BuildingUpgrade::Market);
    // The market was already open when the upgrade came, so the tile has to update without being
    // reopened. Level 2 goods cost twice the 600 of level 1.
    EXPECT_EQ(Text("marketTiles/0"), "<sprite=0>1.20K");
    hub.SetCoin(1200);
    Tap("marketTiles/0");
    EXPECT_EQ(Text("offeredName"), "Sword 1 (Lv.2)");
    EXPECT_EQ(Text("offeredBonus"), "264.50");
    Tap("buy");
    EXPECT_THAT(Held(), ElementsAre("0: 1/2"));
}
}
