#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "state/record/Migration.h"
#include "support/ReadFile.h"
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
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(Document, OfANewPlayerIsExact)
{
    const std::string expected = test::ReadFile(test::SourcePath("tests/state/fixtures/new-player.json"));
    EXPECT_EQ(ToDocument(InstantiateStats(Date("2026-03-14T12:00:00Z"), "player-1")) + "\n", expected);
    EXPECT_EQ(ToDocument(FromDocument(expected)) + "\n", expected);
}

TEST(Document, WritesTheEntriesThatANewPlayerLacks)
{
    Stats stats = CurrentDefaults();
    stats.equippedSkinItem = OwnedItem(ItemType::Skin, 1, 2, 7);
    stats.inventoryMeleeItemsList[0] = InventorySlot::Holding(OwnedItem(ItemType::Melee, 2));
    stats.soulsList.push_back({SoulId::CritThem, 2, 5, 0.06, 1, 0.03, 0.5});
    // Trailing zeros of the fraction are dropped when written, so .1200 becomes .12, while the
    // offset +03:00 is kept and not converted.
    stats.gameLastClosedTime = Date("2026-03-14T12:00:00.1200+03:00");
    const std::string document = ToDocument(stats);

    for (const char* expected : {
             R"("equippedSkinItem":{"uid":7,"itemId":1,"itemLevel":2,"itemName":"Skin 1","itemType":5,)"
             R"("itemPrice":250000000000.0,"itemBasePrice":250000000000.0,"itemMainBonus":0.0,"itemStars":3,)"
             R"("isEquipped":false,"skinBonuses":{"coin":0.12,"exp":0.12,"damage":0.15},)"
             R"("skinItemIds":{"Melee":52,"Armor":33,"Helmet":35,"Shield":33,"Boot":33},"showSkin":true})",
             R"("skinBonuses":null,"skinItemIds":null,"showSkin":false},"isEmpty":false})",
             R"("soulsList":[{"id":2,"currentLevel":2,"maxLevel":5,"initialBonus1":0.06,"initialBonus2":1.0,)"
             R"("initialBonus1BaseAmount":0.03,"initialBonus2BaseAmount":0.5}])",
             R"({"id":4,"currentLevel":0,"maxLevel":5,"initialBonus":1.5})",
             R"("gameLastClosedTime":"2026-03-14T12:00:00.12+03:00")",
         })
        EXPECT_THAT(document, HasSubstr(expected));
    EXPECT_EQ(ToDocument(FromDocument(document)), document);
}

TEST(Document, DropsUnknownKeysAndKeepsAbsentApartFromEmpty)
{
    const std::string document = ToDocument(FromDocument(R"({"retired":[1],"soulsList":[],"statsVersion":8})"));
    EXPECT_THAT(document, Not(HasSubstr("retired")));
    for (const char* expected : {R"("soulsList":[])", R"("stonesList":null)", R"("uid":null)", R"("statsVersion":8)"})
        EXPECT_THAT(document, HasSubstr(expected));
}

TEST(Document, OfTheWrongShapeIsUnreadable)
{
    // 4294967297 is 2^32 + 1 and would wrap to 1 in a 32-bit integer, and 1e999 is beyond a
    // double; both must throw rather than be read as another number.
    for (const char* text : {"", "null", "[]", R"({"coin":"1"})", R"({"coin":1e999})", R"({"stonesList":3})",
                             R"({"level":4294967297})", R"({"petsList":[null]})", R"({"gameLastClosedTime":"soon"})"})
        EXPECT_THROW(FromDocument(text), UnreadableRecord) << text;
}

struct Adoption : testing::Test, test::HubFixture
{
    // Goes through the text so that the hub gets what a stored file would give it. The answer must
    // come exactly once and before AssignStats returns; without one, at(0) throws instead of
    // reading past the end.
    bool Adopt(const Stats& record)
    {
        std::vector<bool> answers;
        hub.AssignStats(FromDocument(ToDocument(record)), [&](bool isAdopted) { answers.push_back(isAdopted); });
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    engine::LogCapture log;
};

TEST_F(Adoption, TakesANewPlayerThroughEveryStep)
{
    ASSERT_TRUE(Adopt(InstantiateStats(Date("2026-01-01T00:00:00Z"), "new")));
    // A new player's record starts at version 2 and climbs one step at a time. It already holds
    // skill 3, so the step to 7 reports that instead of adding it.
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre("version upgraded to 3", "version upgraded to 4", "version upgraded to 5",
                            "version upgraded to 6", "Skill with ID 3 is already in the list.", "version upgraded to 7",
                            "version upgraded to 8"));
    EXPECT_THAT(log.Messages(LogLevel::Warning), IsEmpty());
    EXPECT_EQ(stats.stonesList.size(), 19U);
    EXPECT_EQ(stats.buildingStoneUpgrades.size(), 6U);
    EXPECT_EQ(stats.characterTierLevel, 1);
    EXPECT_EQ(stats.potionsList[4].maxLevel, 50);
    EXPECT_FALSE(stats.isTutorialCompleted);
    EXPECT_EQ(stats.gameLastClosedTime, clock.now);
}

/// In the current layout, a player who has used all that the release of `version` had to offer.
Stats PlayedUpTo(int version, engine::DateTime now)
{
    // Whatever the release did not have keeps its default here, which is the value that the
    // upgrade has to fill in.
    Stats played = CurrentDefaults();
    played.level = 31;
    played.coin = 1.5e21;
    played.stonesList[Index(Stone::Tier3Chest)] = 4;
    played.equippedMeleeItem = OwnedItem(ItemType::Melee, 9, 4);
    played.activeSkillsList[0].level = 2;
    played.potionsList[1].level = 20;
    played.isTutorialCompleted = played.isAutoFarmButtonClickedTutorial = played.isFirstTimeTownCompleted = true;
    // StoredAt blanks the offline farm time before version 6, and the upgrade must come back with
    // this one. From 6 on a different date is set below, which shows that a stored time is kept.
    played.gameLastClosedTime = played.offlineFarmGameLastClosedTime = now;
    if (version >= 3)
    {
        played.characterTierLevel = 2;
        played.stonesList[Index(Stone::Pearl)] = 9;
        played.inventoryNecklaceItemsList[17] = InventorySlot::Holding(OwnedItem(ItemType::Necklace, 9));
        played.buildingStoneUpgrades[2].currentLevel = 3;
        played.mapsOpenBoolsTier2[1] = true;
    }
    if (version >= 4)
        played.soulsList.push_back({SoulId::Blessed, 1, 10, 15, 50, 15, 50});
    if (version >= 6)
        played.offlineFarmGameLastClosedTime = Date("2025-01-01T00:00:00Z");
    if (version >= 7)
        played.activeSkillsList[3].level = played.stonesList[Index(Stone::CaveChest)] = 5;
    return played;
}

/// The record as the release of `version` stored it.
Stats StoredAt(int version, Stats record)
{
    // The blocks run from the newest release to the oldest and add up: for version 2, stonesList
    // shrinks to 18 and then to 12. In the reverse order, resize(18) would grow the short list
    // again.
    record.statsVersion = version;
    record.mapsOpenBoolsTier3 = List<bool>();
    if (version < 7)
    {
        record.activeSkillsList.resize(3);
        record.stonesList.resize(18);
    }
    if (version < 6)
    {
        record.offlineFarmGameLastClosedTime = {};
        record.buildingStoneUpgrades.resize(5);
    }
    // PlayedUpTo leaves potion 1 at level 20, right at this old maximum; the upgrade has to raise
    // the maximum and leave the level.
    if (version < 5)
        for (Potion& potion : record.potionsList)
            potion.maxLevel = 20;
    if (version < 4)
    {
        // The played record expects these to be true, so the upgrade must set them for a player
        // with progress, though isTutorialCompleted stays false for a new one.
        record.isTutorialCompleted = record.isAutoFarmButtonClickedTutorial = record.isFirstTimeTownCompleted = false;
        record.buildingStoneUpgrades.resize(3);
        record.soulsList = List<Soul>();
    }
    if (version < 3)
    {
        record.stonesList.resize(12);
        record.characterTierLevel = 0;
        record.inventoryNecklaceItemsList = List<InventorySlot>();
        record.mapsOpenBoolsTier2 = List<bool>();
        record.buildingStoneUpgrades = List<StoneBuilding>();
        for (Pet& pet : record.petsList)
            pet.petPrice = 999;
    }
    return record;
}

TEST_F(Adoption, BringsEveryOlderVersionWholeToTheCurrentOne)
{
    for (int version = 2; version < currentStatsVersion; ++version)
    {
        const Stats played = PlayedUpTo(version, clock.now);
        ASSERT_TRUE(Adopt(StoredAt(version, played))) << version;
        EXPECT_EQ(ToDocument(stats), ToDocument(played)) << version;
    }
    EXPECT_THAT(log.Messages(LogLevel::Warning), IsEmpty());
}

TEST_F(Adoption, LeavesUnknownVersionsAlone)
{
    // Neither 0 nor 9 has an upgrade step. The record is adopted as it is, its version number
    // included, and nothing is logged.
    for (const int version : {0, 9})
    {
        Stats record = PlayedUpTo(7, clock.now);
        record.statsVersion = version;
        ASSERT_TRUE(Adopt(record));
        EXPECT_EQ(ToDocument(stats), ToDocument(record));
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Adoption, FillsListsThatAreAbsentOrShort)
{
    // Version 5 accounts for 3 active skills and 5 buildings, and such gaps are filled without a
    // warning. What is missing beyond that gets one warning for each list.
    Stats record = StoredAt(5, PlayedUpTo(5, clock.now));
    record.buildingStoneUpgrades = List<StoneBuilding>();
    record.activeSkillsList.resize(1);
    record.inventoryBootItemsList.clear();
    ASSERT_TRUE(Adopt(record));

    Stats expected = PlayedUpTo(5, clock.now);
    // Level 3 went with the list and cannot be recovered, whereas activeSkillsList[0] survived the
    // cut and keeps its level 2.
    expected.buildingStoneUpgrades[2].currentLevel = 0;
    EXPECT_EQ(ToDocument(stats), ToDocument(expected));
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre(HasSubstr("buildingStoneUpgrades"), HasSubstr("inventoryBootItemsList"),
                            HasSubstr("activeSkillsList")));
}

TEST_F(Adoption, RefusesAnUnsoundRecordAndKeepsTheLiveOne)
{
    using Damage = void (*)(Stats&);
    // Each entry pairs a part of the logged reason with one change to a record that is otherwise
    // accepted. The changes rely on what PlayedUpTo(7) fills, such as the melee item, necklace
    // slot 17 and the first soul. A list with an entry too many is refused, although a short one
    // is filled.
    const std::pair<const char*, Damage> cases[] = {
        {"not its index", [](Stats& s) { s.dailyQuestsList[2].id = 3; }},
        {"not its index", [](Stats& s) { std::swap(s.petsList[0], s.petsList[1]); }},
        {"bonus key", [](Stats& s) { s.activeSkillsList[2].skillBonuses = Bonuses(); }},
        {"bonus key", [](Stats& s) { s.petsList[0].petBonuses["luck"] = 1; }},
        {"disagree", [](Stats& s) { s.inventoryArmorItemsList[5].isEmpty = false; }},
        {"disagree", [](Stats& s) { s.inventoryNecklaceItemsList[17].isEmpty = true; }},
        {"kind or number", [](Stats& s) { s.equippedMeleeItem->itemType = ItemType{7}; }},
        {"kind or number", [](Stats& s) { s.equippedBootItem = s.equippedMeleeItem; }},
        {"kind or number", [](Stats& s) { s.inventoryNecklaceItemsList[17].item->itemId = 10; }},
        {"level", [](Stats& s) { s.level = 401; }},
        {"level", [](Stats& s) { s.characterTierLevel = 0; }},
        {"level", [](Stats& s) { s.equippedMeleeItem->itemLevel = 0; }},
        {"level", [](Stats& s) { s.passiveSkillsList[0].level = 21; }},
        {"soul", [](Stats& s) { s.soulsList[0].id = SoulId{-1}; }},
        {"number of entries", [](Stats& s) { s.booksList.push_back(s.booksList[0]); }},
    };
    const std::string before = ToDocument(stats);
    for (const auto& [reason, damage] : cases)
    {
        Stats record = PlayedUpTo(7, clock.now);
        damage(record);
        // The damage has to get through FromDocument, which reads even ItemType{7} and SoulId{-1};
        // the refusal comes from the hub.
        ASSERT_FALSE(Adopt(record)) << reason;
        EXPECT_THAT(log.lines.back().message, HasSubstr(reason));
        EXPECT_EQ(ToDocument(stats), before);
    }
}

TEST_F(Adoption, AcceptsAPetThatGiftsTookPastItsMaximum)
{
    // Adoption must not hold pets to their maximum as it does passive skills, or a record that the
    // hub itself produced would be refused when loaded.
    for (int gift = 0; gift < 30; ++gift)
        hub.UpgradePet(PetId::Frostbite);
    EXPECT_TRUE(Adopt(stats));
}

TEST_F(Adoption, CreditsTheBooksForTheTimeAway)
{
    struct Case
    {
        double secondsAway;
        double stored;
        double expected;
    };
    // At 2 per second, 100 seconds add 200 to the stored 5. The limit of 21,600 applies to the
    // total: 20,000 stored and 20,000 earned also end there. A closing time 500 seconds ahead of
    // the clock earns nothing and takes nothing away.
    for (const Case c : {Case{100, 5, 205}, {1e6, 0, 21'600}, {10'000, 20'000, 21'600}, {-500, 5, 5}})
    {
        Stats record = CurrentDefaults();
        record.booksTotalIncomePerSecond = 2;
        record.booksTotalOfflineIncome = c.stored;
        record.gameLastClosedTime = clock.now - engine::TimeSpan::FromSeconds(c.secondsAway);
        ASSERT_TRUE(Adopt(record));
        EXPECT_EQ(hub.GetBooksTotalOfflineIncome(), c.expected) << c.secondsAway;
    }
}

TEST_F(Adoption, LogsAFailingCallbackAndDoesNotCallItAgain)
{
    // The count is the exception's text, so a second call would show up as 2.
    int calls = 0;
    hub.AssignStats(CurrentDefaults(), [&](bool) { throw std::runtime_error(std::to_string(++calls)); });
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre("1"));
}
}
}
