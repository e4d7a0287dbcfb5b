/*
 * These tests check how the hub changes the player's record and which events it raises on the way.
 * The fixture subscribes to the hub's events and writes each one into a single string, so one
 * comparison covers which events came, their arguments and their order. Heard returns that string
 * and empties it, which is why many tests call it once after their setup just to drop the setup's
 * events. Refusals are checked through the captured log and by comparing the whole record as a
 * document. Further tests cover the item catalogue, which listens to the hub, and the icon files.
 */
#include "engine/core/Log.h"
#include "state/items/ItemDatabase.h"
#include "state/items/ItemIcons.h"
#include "state/record/Document.h"
#include "state/record/Soundness.h"
#include "support/Paths.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace state
{
namespace
{
using engine::LogLevel;
using test::Date;
using test::OwnedItem;
using testing::ElementsAre;

struct Hub : testing::Test, test::HubFixture
{
    Hub()
    {
// Builds the member name and the label from one word, so HEAR(LevelUp) subscribes to onLevelUp and
// records it as "LevelUp".
#define HEAR(event) Hear(hub.on##event, #event)
        HEAR(CoinUpdated), HEAR(GemUpdated), HEAR(CoinsEarned), HEAR(CoinsSpent), HEAR(GemsEarned), HEAR(GemsSpent);
        HEAR(StoneUpdated), HEAR(EnhancementUsed), HEAR(StatUpdated), HEAR(InventoryUpdated), HEAR(ItemEquipped);
        HEAR(ItemMergedorDragged), HEAR(ItemMerged), HEAR(MergeCounted), HEAR(ExpUpdated), HEAR(LevelUpRequest);
        HEAR(LevelUp), HEAR(SkillPointsUpdated), HEAR(SkillCooldownDecreased), HEAR(QuestChanged), HEAR(QuestCompleted);
        HEAR(PetUpdated), HEAR(PiggyBankUpdated), HEAR(PiggyBankGemAdded), HEAR(BatRuneChanged),
            HEAR(BatExpReachedToMax);
#undef HEAR
    }

    // A quest can't be cast to a number, so it is recorded by its id. Other arguments take the
    // overload below, which turns enums into their index, true into 1 and drops fractions.
    static int Number(const Quest& quest) { return quest.id; }
    static int Number(auto value) { return static_cast<int>(value); }

    // Accepts an event with any list of arguments. The name is kept as a bare pointer, which works
    // because the macro passes string literals.
    template <class... Args>
    void Hear(engine::Event<Args...>& event, const char* name)
    {
        event.Subscribe(
            [this, name](const Args&... args)
            {
                // Events are separated by a space and each argument follows a colon, as in
                // "ItemMerged:1:1".
                heard += (heard.empty() ? "" : " ") + std::string(name);
                ((heard += fmt::format(":{}", Number(args))), ...);
            });
    }

    /// The events since the last call, each with its arguments as whole numbers.
    std::string Heard() { return std::exchange(heard, ""); }

    // Returns a reference to the slot, so a later look shows what has changed. An index outside
    // the inventory throws.
    const std::optional<Item>& Armor(int index) { return hub.GetInventoryItemList(ItemType::Armor).at(index).item; }

    std::string heard;
    engine::LogCapture log;
};

// The setters add their argument to the balance. The update event carries the signed change, while
// the spent event carries its size. A change of 0 counts as spent, and the balance may go below
// zero.
TEST_F(Hub, ReportsCurrenciesAsEarnedOrSpent)
{
    hub.SetCoin(5);
    hub.SetCoin(0);
    hub.SetGem(-3);
    EXPECT_EQ(Heard(), "CoinUpdated:5 CoinsEarned:5 CoinUpdated:0 CoinsSpent:0 GemUpdated:-3 GemsSpent:3");
    EXPECT_EQ(hub.GetCoin(), 5);
    EXPECT_EQ(hub.GetGem(), -3);
}

TEST_F(Hub, RefusesWhatIsNotFinite)
{
    using Self = StatsManager;
    // Near the top of the double range, so that adding the finite 1.7e308 at the end overflows and
    // must be refused as well.
    stats.coin = 1.7e308;
    const std::string before = ToDocument(stats);
    std::size_t refusals = 0;
    for (const float bad : {NAN, INFINITY, -INFINITY})
    {
        // Two loops, because the setters in one list must share a parameter type. Each call raises
        // the count beside it, giving 15 refusals per bad value.
        for (const auto set :
             {&Self::SetCoin, &Self::SetGem, &Self::SetTotalBankCoin, &Self::SetItemMergeDamageBonus,
              &Self::SetBooksTotalOfflineIncome, &Self::SetMaxDamageDealt, &Self::SetMaxDamageDealtSent})
            (hub.*set)(bad), ++refusals;
        for (const auto set :
             {&Self::SetCoinBoostTime, &Self::SetPreciousItemDropChanceTime, &Self::SetSoulStoneDropChance,
              &Self::SetBuildingStoneDropChance, &Self::SetEnhancementStoneDropChance})
            (hub.*set)(bad), ++refusals;
        hub.AddExp(bad, false), ++refusals;
        hub.AddPotionTimer(PotionId::Exp, bad), ++refusals;
        hub.UseEnhancement(EnhancementType::damage, bad), ++refusals;
    }
    hub.SetCoin(1.7e308), ++refusals;
    EXPECT_EQ(ToDocument(stats), before);
    EXPECT_EQ(Heard(), "");
    // Each refusal logs exactly one error: 3 * 15 and the overflow make 46.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), refusals);
}

TEST_F(Hub, CountersSaturate)
{
    // The first round reaches the limit and the second would pass it. Without the clamp, an int
    // would overflow there.
    for (int round = 0; round < 2; ++round)
    {
        hub.AddPotionStone(Stone::Egg, INT32_MAX);
        hub.SetTotalEnemiesSlayed(INT32_MAX);
        hub.SetCurrentLeaderboardRankPoints(INT32_MIN);
        hub.UseEnhancement(EnhancementType::armorpen, 1e30f);
    }
    // Completing the quest raises its level and works out a new target from it, so both have to
    // stay at the maximum.
    stats.campaignQuestsList[0].questLevel = INT32_MAX;
    hub.CompleteCampaignQuest(CampaignQuest::PlayMinutes, 0);
    EXPECT_THAT((std::array{hub.GetStone(Stone::Egg), hub.GetTotalEnemiesSlayed(), stats.enhancementArmorPenCount,
                            stats.campaignQuestsList[0].questLevel, stats.campaignQuestsList[0].maxNumber}),
                testing::Each(INT32_MAX));
    EXPECT_EQ(hub.GetCurrentLeaderboardPoints(), INT32_MIN);
}

TEST_F(Hub, NoLevelPassesWhatTheNextStartAccepts)
{
    // The soul has to be owned before it can be upgraded. Its highest level is 10, far below the
    // 200 rounds.
    hub.AddSoulToSoulsList({SoulId::Blessed, 1, 10});
    for (int round = 0; round < 200; ++round)
    {
        hub.UpgradeSkill(hub.GetSkill(ActiveSkill::DebuffThem));
        hub.UpgradeSkill(hub.GetSkill(PassiveSkill::Health));
        hub.IncreasePotionLevel(PotionId::Exp);
        hub.IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade::Market);
        hub.IncreaseCharacterTierLevel();
        hub.UpgradeSoul(SoulId::Blessed);
        hub.UpgradePet(PetId::Frostbite);
        hub.AddExp(1e60, false);
    }
    EXPECT_EQ(hub.GetPotion(PotionId::Exp).level, 50);
    // Ties the caps in the hub to the check that a record must pass. If a cap were raised in the
    // hub alone, this would throw.
    EXPECT_NO_THROW(RequireAdoptable(stats));
}

TEST_F(Hub, EnhancementChargesAreWholeAndNeverNegative)
{
    // The negative amount takes nothing away and 2.9 is cut to 2, so the count ends at 2. The
    // unknown type adds nothing and logs a warning, yet the event is raised for all three calls.
    hub.UseEnhancement(EnhancementType::damage, -1);
    hub.UseEnhancement(EnhancementType::damage, 2.9f);
    hub.UseEnhancement(EnhancementType::none, 5);
    EXPECT_EQ(hub.GetEnhancementCount(EnhancementType::damage), 2);
    EXPECT_FALSE(hub.GetIsEnhancementActive(EnhancementType::armorpen));
    EXPECT_EQ(Heard(), "EnhancementUsed EnhancementUsed EnhancementUsed");
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("Unhandled enhancement type: none"));
}

TEST_F(Hub, DraggingMovesMergesOrDoesNothing)
{
    // Slots 0 and 1 hold equal items. Slot 2 has another item and slot 3 another level, so neither
    // can merge with slot 0.
    hub.AddItem(OwnedItem(ItemType::Armor, 1, 1, 10), 0);
    hub.AddItem(OwnedItem(ItemType::Armor, 1, 1, 11), 1);
    hub.AddItem(OwnedItem(ItemType::Armor, 2, 1, 12), 2);
    hub.AddItem(OwnedItem(ItemType::Armor, 1, 2, 13), 3);
    Heard();
    // Slot 0 is the item's own place. Like the two that don't match, it must leave everything as
    // it is and raise no event.
    for (const int refused : {0, 2, 3})
        hub.DragItem(*Armor(0), 0, refused);
    EXPECT_EQ(Heard(), "");

    // The target slot is empty, so the item moves, and the inventory is reported once for each of
    // the two slots.
    hub.DragItem(*Armor(0), 0, 9);
    EXPECT_EQ(Heard(), "InventoryUpdated:1 InventoryUpdated:1 ItemMergedorDragged:0");
    // The target holds an equal item, so the two merge. The item in the target slot survives with
    // its uid 11 and goes up to level 2, while the dragged one disappears.
    hub.DragItem(*Armor(9), 9, 1);
    EXPECT_EQ(Heard(),
              "InventoryUpdated:1 ItemMerged:1:1 QuestChanged MergeCounted:1 InventoryUpdated:1 ItemMergedorDragged:0");
    EXPECT_FALSE(Armor(0) || Armor(9));
    EXPECT_EQ(Armor(1)->uid, 11);
    EXPECT_EQ(Armor(1)->itemLevel, 2);
    // The bonus per merge is 0.01f, widened to double.
    EXPECT_EQ(hub.GetItemMergeDamageBonus(), 0.009999999776482582);
    EXPECT_EQ(hub.GetQuest(CampaignQuest::MergeItems).currentNumber, 1);
}

TEST_F(Hub, TheMergeBonusStopsAndNecklacesAreNotCounted)
{
    // Just below the limit. The first merge still adds its full 0.01 and ends slightly above 1000,
    // and the second adds nothing, so the limit is checked before adding.
    stats.itemMergeDamageBonus = 999.995;
    const Item necklace = OwnedItem(ItemType::Necklace, 1);
    hub.AddItem(necklace, 0);
    hub.MergeItem(necklace, 0);
    hub.MergeItem(necklace, 0);
    EXPECT_EQ(hub.GetItemMergeDamageBonus(), 999.995 + 0.009999999776482582);
    // Necklaces raise the merge bonus like other items but don't raise this event.
    EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("MergeCounted")));
}

TEST_F(Hub, EquippingSwapsWithWhatWasWorn)
{
    hub.AddItem(OwnedItem(ItemType::Armor, 1), 4);
    hub.AddItem(OwnedItem(ItemType::Armor, 2), 5);
    // A reference to the live slot, so it shows the new item after each call. The first time it is
    // passed it is empty, and the second time it holds the item to be put back.
    const std::optional<Item>& worn = hub.GetEquippedItem(ItemType::Armor);
    hub.EquipItem(*Armor(4), 4, worn);
    EXPECT_FALSE(Armor(4));
    Heard();
    hub.EquipItem(*Armor(5), 5, worn);
    EXPECT_EQ(Heard(), "InventoryUpdated:1 InventoryUpdated:1 InventoryUpdated:1 ItemEquipped StatUpdated");
    EXPECT_EQ(worn->itemId, 2);
    // The worn item goes into the slot the new one came from, so nothing is lost in the swap.
    EXPECT_EQ(Armor(5)->itemId, 1);
    hub.UnEquipItem(*worn);
    EXPECT_EQ(Heard(), "InventoryUpdated:1 ItemEquipped StatUpdated");
    EXPECT_FALSE(worn);

    Item skin = OwnedItem(ItemType::Skin, 1);
    // A skin is shown when it is put on, even if it was hidden before. SetShowSkinBool takes no
    // value and flips the flag.
    skin.showSkin = false;
    hub.EquipItem(skin, 0, std::nullopt);
    EXPECT_TRUE(stats.equippedSkinItem->showSkin);
    hub.SetShowSkinBool();
    EXPECT_FALSE(stats.equippedSkinItem->showSkin);
}

TEST_F(Hub, ResetsRestoreTheDefaults)
{
    // Comparing whole documents also catches fields that a reset forgets, such as the chest count
    // raised below.
    const std::string before = ToDocument(stats);
    hub.EquipItem(OwnedItem(ItemType::Boot, 1), 0, OwnedItem(ItemType::Boot, 2));
    hub.AddPotionStone(Stone::CaveChest, 1);
    hub.UpgradeSkill(hub.GetSkill(PassiveSkill::Health));
    hub.AddSoulToSoulsList({});
    Heard();
    hub.ResetAllInventories();
    hub.ResetSkills();
    hub.ResetSouls();
    EXPECT_EQ(ToDocument(stats), before);
    // The order of the types is part of the check, with 6 ahead of 5 and 4.
    EXPECT_EQ(Heard(), "InventoryUpdated:0 InventoryUpdated:1 InventoryUpdated:2 InventoryUpdated:3 InventoryUpdated:6 "
                       "InventoryUpdated:5 InventoryUpdated:4 ItemEquipped StatUpdated");
}

TEST_F(Hub, ExperienceLevelsUp)
{
    // Level 1 needs 80, so exactly 80 is enough for one level. The simulation only reports this,
    // and the hero stays at level 1.
    EXPECT_EQ(hub.SimulateLevelUp(80), 1);
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre("simulation current - level: 2-1"));
    hub.AddExp(79, false);
    EXPECT_EQ(Heard(), "ExpUpdated");
    // 79 + 200 = 279. Taking off 80 and then 190.27 leaves 8.727 at level 3. Skill points and the
    // quest are reported for each level, but the level-up itself only once, with the 2 levels
    // gained.
    hub.AddExp(200, true);
    EXPECT_EQ(Heard(),
              "SkillPointsUpdated QuestChanged SkillPointsUpdated QuestChanged LevelUpRequest:2:1 LevelUp ExpUpdated");
    EXPECT_EQ(hub.GetLevel(), 3);
    EXPECT_EQ(hub.GetSkillPoints(), 2);
    EXPECT_NEAR(hub.GetCurrentExp(), 8.727, 1e-3);
    EXPECT_EQ(hub.GetQuest(CampaignQuest::ReachLevel).currentNumber, 3);

    // Level 400 is the last, so from level 3 there are 397 to gain. Once it is reached, more
    // experience raises no event at all.
    EXPECT_EQ(hub.SimulateLevelUp(1e30), 397);
    hub.AddExp(1e30, false);
    EXPECT_EQ(hub.GetLevel(), 400);
    Heard();
    hub.AddExp(1e30, false);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Hub, KillsCutCooldownsByTheSoulsChance)
{
    hub.GetSkill(ActiveSkill::BurningSword).currentCooldown = 5000;
    hub.GetSkill(ActiveSkill::DebuffThem).currentCooldown = 0.4f;
    // Without the soul, a kill must not shorten any cooldown.
    hub.DecreaseSkillCooldownOnEnemySlain();
    EXPECT_EQ(Heard(), "");

    hub.AddSoulToSoulsList({SoulId::SkillsFortune, 1, 5, 0, 0.25});
    for (int kill = 0; kill < 4000; ++kill)
        hub.DecreaseSkillCooldownOnEnemySlain();
    // 4000 kills at a chance of 0.25 give about 1000 hits of one second each, so 5000 falls to
    // about 4000. The spread is roughly 27, which makes 100 a wide margin.
    EXPECT_NEAR(hub.GetSkill(ActiveSkill::BurningSword).currentCooldown, 4000, 100);
    // Only 0.4 was left, so the first hit stops at 0 and doesn't go negative. After that the skill
    // is no longer reported, which is why number 2 shows up just once below.
    EXPECT_EQ(hub.GetSkill(ActiveSkill::DebuffThem).currentCooldown, 0);
    EXPECT_THAT(Heard(), testing::StartsWith("SkillCooldownDecreased:0:-1 SkillCooldownDecreased:2:-1 "
                                             "SkillCooldownDecreased:0:-1 SkillCooldownDecreased:0:-1"));
}

TEST_F(Hub, CampaignQuestsCycle)
{
    const Quest& slay = hub.GetQuest(CampaignQuest::SlayEnemies);
    stats.campaignQuestsList[slay.id].questLevel = 4;
    hub.IncreaseQuestCount(CampaignQuest::SlayEnemies, 60);
    // The quest is already complete, so this adds nothing. The 60 before it was taken in full.
    hub.IncreaseQuestCount(CampaignQuest::SlayEnemies, 1);
    EXPECT_EQ(slay.currentNumber, 60);
    hub.CompleteCampaignQuest(CampaignQuest::SlayEnemies, 0);
    // Completing raises the quest level from 4 to 5, for which the target is 50 * 5 * 2 = 500.
    EXPECT_EQ(std::tuple(slay.currentNumber, slay.maxNumber, slay.isCompleted), std::tuple(0, 500, false));

    const Quest& level = hub.GetQuest(CampaignQuest::ReachLevel);
    // The count starts at the given 12, which already passes the new target of 10, so the next
    // round is complete at once.
    hub.CompleteCampaignQuest(CampaignQuest::ReachLevel, 12);
    EXPECT_EQ(std::tuple(level.currentNumber, level.maxNumber, level.isCompleted), std::tuple(12, 10, true));
    EXPECT_EQ(Heard(), "QuestChanged QuestCompleted:3 QuestChanged");
}

TEST_F(Hub, DailyQuestsAlwaysAddAndRestUntilTheReset)
{
    const Quest& ads = hub.GetQuest(DailyQuest::WatchAds);
    hub.IncreaseDailyQuestCount(DailyQuest::WatchAds, 1);
    hub.IncreaseDailyQuestCount(DailyQuest::WatchAds, 1);
    EXPECT_TRUE(ads.isCompleted);
    hub.CompleteDailyQuest(DailyQuest::WatchAds);
    Heard();
    // Once claimed, the quest ignores progress until the reset, which clears the count and both
    // flags and stores the current time.
    hub.IncreaseDailyQuestCount(DailyQuest::WatchAds, 1);
    EXPECT_EQ(Heard(), "");
    hub.ResetDailyQuestTimer();
    EXPECT_EQ(std::tuple(ads.currentNumber, ads.isClaimed, ads.isCompleted), std::tuple(0, false, false));
    EXPECT_EQ(hub.GetDailyQuestResetTimer(), clock.now);
}

TEST_F(Hub, BooksEarnByPageAndBuilding)
{
    hub.ReadaPage(0);
    hub.ReadaPage(2);
    hub.ReadaPage(2);
    // 66,125 is 50,000 raised by 15 percent twice, once for each page read.
    EXPECT_DOUBLE_EQ(hub.GetBookPrice(2), 66'125);
    EXPECT_EQ(hub.GetTotalBookIncomePerSecond(), 33);
    EXPECT_EQ(hub.GetQuest(CampaignQuest::ReadPages).currentNumber, 3);
    hub.IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade::BookIncome);
    hub.IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade::BookTimer);
    // One level of the income building adds half: 33 * 1.5 = 49.5.
    EXPECT_EQ(hub.GetTotalBookIncomePerSecond(), 49.5);
    EXPECT_EQ(hub.GetOfflineTimerMaxBooks(), 14'400);
}

TEST_F(Hub, ThePiggyBankHoldsItsCapAndPaysATenth)
{
    stats.currentPiggyBankGem = 14'999;
    // Only 1 gem fits, but the event reports the 2 that were offered. When the bank is full, the
    // next call raises just the update.
    hub.AddPiggyBankGem(2);
    EXPECT_EQ(hub.GetPiggyBankCurrentGems(), 15'000);
    hub.AddPiggyBankGem(2);
    EXPECT_EQ(Heard(), "PiggyBankGemAdded:2 PiggyBankUpdated PiggyBankUpdated");
    // Pays a tenth of the content, 1500 of 15,000, and leaves the rest in the bank.
    hub.CollectPiggyBankTenPercent();
    EXPECT_EQ(Heard(), "GemUpdated:1500 GemsEarned:1500 PiggyBankUpdated");
    EXPECT_EQ(hub.GetPiggyBankCurrentGems(), 13'500);
    EXPECT_EQ(hub.GetPiggyBankTime(), Date("2026-03-14T16:00:00Z"));
}

TEST_F(Hub, PetsAndSoulsGrowByTheirBaseAmounts)
{
    hub.UpgradePet(PetId::Draketooth);
    EXPECT_EQ(Heard(), "StatUpdated PetUpdated");
    hub.UpgradePet(PetId::Draketooth);
    EXPECT_EQ(hub.GetTotalPetBonusForKey(BonusKey::Armor), 0.8);

    // Level 1 of at most 2, with start amounts 15 and 50 that grow by 15 and 50 per level. The
    // first upgrade gives 30 and 100, and the second is refused. The total is then 300 + 100 =
    // 400.
    hub.AddSoulToSoulsList({SoulId::Blessed, 1, 2, 15, 50, 15, 50});
    hub.UpgradeSoul(SoulId::Blessed);
    hub.UpgradeSoul(SoulId::Blessed);
    EXPECT_EQ(hub.GetStartMapBonus(), 30);
    EXPECT_EQ(hub.GetTotalMapBonus(), 400);
}

TEST_F(Hub, BatExperienceTurnsIntoRunesOneAtATime)
{
    // SetBatExp adds to what is there. 39 is one short of the 40 that a rune costs, so nothing
    // happens yet.
    hub.SetBatExp(39);
    hub.CollectBatRune();
    EXPECT_EQ(Heard(), "");
    hub.SetBatExp(46);
    // 39 + 46 = 85 would pay for two runes, but one call takes one and leaves 45.
    hub.CollectBatRune();
    EXPECT_EQ(Heard(), "BatExpReachedToMax BatRuneChanged");
    EXPECT_EQ(std::pair(hub.GetBatExp(), hub.GetBatRune()), std::pair(45, 1));
}

TEST_F(Hub, ArenaAdsReturnAtTheNextMidnightWithoutZone)
{
    // A time exactly at midnight also moves on to the following day, and the result rolls over
    // into the new year.
    for (const char* time : {"2026-12-31T00:00:00Z", "2026-12-31T23:59:00Z"})
    {
        hub.SetArenaAdCanWatchTime(Date(time));
        EXPECT_EQ(hub.GetArenaAdCanWatchTime().ToString(), "2027-01-01T00:00:00");
    }
}

TEST_F(Hub, TheCatalogueFollowsItsUpgradesBeforeOthersHear)
{
    // Done before the catalogue exists, so its constructor has to apply upgrades already made.
    hub.IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade::Chest);
    const ItemDatabase catalogue(hub);
    // Held as a reference throughout, so the catalogue must change its items in place. Replacing
    // the list would leave this dangling.
    const Item& sword = catalogue.GetItems(ItemType::Melee).front();
    std::vector<double> prices;
    // The catalogue subscribed first, in its constructor, so this listener already sees the new
    // price at each step: 1200, 2400, 4800.
    hub.onBuildingUpgradeUpdated.Subscribe([&] { prices.push_back(sword.itemPrice); });
    for (int level = 0; level < 3; ++level)
        hub.IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade::Market);

    EXPECT_THAT(prices, ElementsAre(1200, 2400, 4800));
    EXPECT_EQ(sword.itemName, "Sword 1");
    EXPECT_EQ(sword.itemLevel, 4);
    EXPECT_EQ(catalogue.GetItemsChest(ItemType::Necklace).back().itemPrice, 685'060'000'000'000);
    EXPECT_EQ(catalogue.GetItems(ItemType::Skin).back().itemLevel, 1);
    // A type outside the catalogue gives an empty list and no error.
    EXPECT_TRUE(catalogue.GetItems(ItemType{7}).empty());

    hub.IncreaseUniqueItemID();
    // The copy takes the current unique id without moving it on, so whoever hands out several
    // copies has to raise the id in between.
    EXPECT_EQ(catalogue.CopyItem(sword).uid, 1);
    EXPECT_EQ(hub.GetUniqueItemID(), 1);
}

TEST(ItemIcons, AreAllDrawn)
{
    // Looks in the source tree, so adding an item without its drawing fails here, and the message
    // names the missing icon.
    const auto isDrawn = [](std::string_view name)
    { return exists(test::SourcePath(fmt::format("content/art/{}.svg", name))); };
    for (const ItemType type : allItemTypes)
    {
        EXPECT_TRUE(isDrawn(GetBonusIcon(type))) << GetBonusIcon(type);
        for (const Item& item : BaseItems(type))
            EXPECT_TRUE(isDrawn(GetItemIcon(item))) << GetItemIcon(item);
    }
}
}
}
