/*
 * Builds the record of a new player and the base entries that fill it. The Make functions expand a
 * short row into a full entry, the Base functions list those rows in id order, and
 * `InstantiateStats` puts them together in the layout that `Migrate` takes as its starting point.
 * Migration and the soundness check read the same rows, so a change here also alters what older
 * records are given and what stored lists are compared with.
 */
#include "state/record/Defaults.h"

#include "state/record/Constants.h"

namespace state
{
namespace
{
// A new record enters `Migrate` at its first step. A higher number here would skip the steps that
// add necklaces, buildings and the later map tiers.
constexpr int firstStatsVersion = 2;
// Covers `Red` to `Tier3Chest`. Migration then appends 6 counters and 1 more, and 12 + 6 + 1 = 19
// is the size of `allStones`.
constexpr int stoneCountOfFirstVersion = 12;

using BonusTable = std::initializer_list<std::pair<BonusKey, double>>;

// Stores each bonus under the text name of its key, since the dictionary is keyed by text and not
// by the enumeration.
Bonuses MakeBonuses(BonusTable table)
{
    Bonuses bonuses;
    for (const auto& [key, value] : table)
    {
        bonuses[std::string(Name(key))] = value;
    }
    return bonuses;
}

// Level and timers keep their zeros, so the skill starts unlearnt and ready. The description is
// not set and therefore stays absent, which is written as null.
Skill MakeSkill(ActiveSkill id, const char* name, float cooldown, float activeTime, BonusTable bonuses)
{
    Skill skill;
    skill.id = static_cast<int>(id);
    skill.skillName = name;
    skill.maxCooldown = cooldown;
    skill.maxActiveTime = activeTime;
    skill.maxLevel = 5;
    skill.upgradePrice = 3;
    skill.skillType = SkillType::active;
    skill.skillBonuses = MakeBonuses(bonuses);
    return skill;
}

// A passive skill carries one amount per level in place of a bonus table: 0.05 with 20 levels
// comes to 1.0 at the top. Its `skillBonuses` stay empty, so the soundness check asks for no keys
// there.
Skill MakeSkill(PassiveSkill id, const char* name, double bonus, int maxLevel, const char* description)
{
    Skill skill;
    skill.id = static_cast<int>(id);
    skill.skillName = name;
    skill.maxLevel = maxLevel;
    skill.upgradePrice = 1;
    skill.description = description;
    skill.bonusIncreaseAmount = bonus;
    skill.skillType = SkillType::passive;
    return skill;
}

// The pet starts closed and at level 0, with the table kept as its amounts per level.
Pet MakePet(PetId id, const char* name, int price, bool canBoughtWithEggs, BonusTable bonuses)
{
    Pet pet;
    pet.id = id;
    pet.petName = name;
    pet.maxLevel = 25;
    pet.petPrice = price;
    pet.initialPetBonuses = MakeBonuses(bonuses);
    // At level 0 each bonus is worth 0, but its key must exist already: the soundness check looks
    // for these keys in both dictionaries of a stored pet.
    for (const auto& bonus : pet.initialPetBonuses)
    {
        pet.petBonuses[bonus.first] = 0;
    }
    pet.canBoughtWithEggs = canBoughtWithEggs;
    return pet;
}

// The enumeration that the id belongs to decides whether the quest is daily, so both kinds of
// quest share this function. The "{0}" in the texts is stored as it stands, not filled in here.
template <class Id>
Quest MakeQuest(Id id, const char* title, const char* description, int target, bool isIncrement)
{
    Quest quest;
    quest.id = static_cast<int>(id);
    quest.title = title;
    quest.description = description;
    quest.maxNumber = target;
    // Kept beside `maxNumber`, which starts out equal to it, so that the first target is still
    // known if the current one changes.
    quest.initialMaxNumber = target;
    quest.questLevel = 1;
    quest.isIncrement = isIncrement;
    quest.isDaily = std::is_same_v<Id, DailyQuest>;
    return quest;
}

// The rows must follow the order of `CampaignQuest`, because stored quests are compared with them
// position by position. `ReachLevel` is not an increment: its progress is a level that is set, not
// a count that is added to.
std::vector<Quest> BaseCampaignQuests()
{
    using enum CampaignQuest;
    return {
        MakeQuest(PlayMinutes, "Consistent Player {0}", "Play the game for {0} minutes", 30, true),
        MakeQuest(ReadPages, "Book Worm {0}", "Read {0} pages", 10, true),
        MakeQuest(MergeItems, "Merge Master {0}", "Merge items {0} times", 5, true),
        MakeQuest(SlayEnemies, "Legendary Slayer {0}", "Slay {0} enemies", 50, true),
        MakeQuest(SlayBosses, "Boss Lover {0}", "Slay {0} bosses", 5, true),
        MakeQuest(ReachLevel, "Ascend Mastery {0}", "Reach level {0}", 5, false),
        MakeQuest(CompleteDungeons, "Dungeon Master {0}", "Complete {0} dungeons", 3, true),
        MakeQuest(CriticalHits, "Crit Them {0}", "Crit {0} times", 50, true),
        MakeQuest(CollectMapBonuses, "Marathon Runner {0}", "Collect map bonus {0} times", 10, true),
    };
}

// Some names, such as `PlayMinutes`, exist in both quest enumerations; the local `using enum`
// picks the daily one. The target of 5 for `CompleteAll` equals the number of the other quests in
// this list.
std::vector<Quest> BaseDailyQuests()
{
    using enum DailyQuest;
    return {
        MakeQuest(PlayMinutes, "Daily Consistent Player", "Play the game for {0} minutes", 15, true),
        MakeQuest(SlayEnemies, "Daily Legendary Slayer", "Slay {0} enemies", 100, true),
        MakeQuest(SlayBosses, "Daily Boss Lover", "Slay {0} bosses", 10, true),
        MakeQuest(CompleteDungeons, "Daily Dungeon Master", "Complete {0} dungeons", 3, false),
        MakeQuest(WatchAds, "Daily Watch Ads", "Watch {0} ads", 2, false),
        MakeQuest(CompleteAll, "Daily Challenge", "Complete all daily missions", 5, false),
    };
}

std::vector<Book> BaseBooks()
{
    struct Row
    {
        double income;
        double price;
    };
    // The size is fixed by `bookCount`. A surplus row does not compile, while a missing one would
    // silently become a book with zero income and price.
    constexpr std::array<Row, bookCount> rows{{
        {1, 625},
        {4, 5'625},
        {16, 50'000},
        {32, 150'000},
        {90, 750'000},
        {180, 3'750'000},
        {560, 15'000'000},
        {1'500, 75'000'000},
        {6'000, 375'000'000},
        {24'000, 1'750'000'000},
        {150'000, 12'500'000'000},
        {330'000, 62'500'000'000},
    }};

    std::vector<Book> books;
    for (const Row& row : rows)
    {
        // Taken before the push, so ids run from 0 while names run from 1: the first book has id 0
        // and is called "Book 1".
        const int id = static_cast<int>(books.size());
        books.push_back({.bookId = id,
                         .bookName = "Book " + std::to_string(id + 1),
                         .bookBaseIncome = row.income,
                         .bookBasePrice = row.price});
    }
    return books;
}

std::vector<Potion> BasePotions()
{
    std::vector<Potion> potions;
    potions.reserve(allPotions.size());
    for (const PotionId id : allPotions)
    {
        // Level 1 is the lowest that the soundness check accepts for a potion. The limit of 20
        // belongs to the old layout, and `RaisePotionLimit` lifts it to 50.
        potions.push_back({.id = id, .level = 1, .maxLevel = 20, .baseBonus = 0.1f, .increaseAmount = 0.1f});
    }
    return potions;
}
}

Stats InstantiateStats(engine::DateTime currentServerTime, const std::string& uid)
{
    Stats stats;
    stats.uid = uid;
    stats.analyticsVersion = 1;
    stats.statsVersion = firstStatsVersion;
    // Assigning even an empty vector marks the list as set, so it is written as an empty list and
    // not as null.
    stats.usedCouponCodes = std::vector<std::string>();
    stats.isEffectsSoundOpen = true;
    stats.isBackgroundSoundOpen = true;
    stats.isFirstSessionForNotifications = true;
    stats.level = 1;
    stats.levelSentToServer = 1;

    for (const ItemType type : allItemTypes)
    {
        // The necklace inventory is not part of this layout; `AddTiersAndNecklaces` creates it.
        if (type != ItemType::Necklace)
        {
            stats.Inventory(type) = EmptyInventory();
        }
    }
    // The vector's size constructor sets all twelve counters to 0.
    stats.stonesList = std::vector<int>(stoneCountOfFirstVersion);
    stats.booksList = BaseBooks();
    stats.activeSkillsList = GetBaseActiveSkills();
    stats.passiveSkillsList = GetBasePassiveSkills();
    stats.potionsList = BasePotions();
    stats.petsList = BasePets();
    stats.mapsOpenBools = UnexploredMaps();
    stats.campaignQuestsList = BaseCampaignQuests();
    stats.dailyQuestsList = BaseDailyQuests();

    // All times derive from the one server time passed in, so they agree with each other whatever
    // the local clock says.
    stats.gameLastClosedTime = currentServerTime;
    stats.piggyBankCanCollectTime = currentServerTime;
    stats.soloBossAttackedTime = currentServerTime;
    stats.soloBossNextAttackDateTime = currentServerTime + engine::TimeSpan::FromHours(1);
    stats.dailyQuestResetTimer = currentServerTime;
    return stats;
}

// `PhantomStrike` is listed although a later migration step introduces it. A new record therefore
// has it already, and that step only leaves a note instead of adding a second copy.
std::vector<Skill> GetBaseActiveSkills()
{
    using enum ActiveSkill;
    using enum BonusKey;
    return {
        MakeSkill(BurningSword, "Burning Sword", 480, 300,
                  {{AttackDamage, 0.15}, {AttackSpeed, 0.08}, {CritChance, 0.04}}),
        MakeSkill(UnforeseeableRage, "Unforeseeable Rage", 480, 300, {{MoveSpeed, 0.12}, {Armor, 0.1}}),
        MakeSkill(DebuffThem, "Debuff Them", 60, 1, {{EnemyDamage, 0.1}, {EnemyHealth, 0.06}, {EnemyDefence, 0.08}}),
        MakeSkill(PhantomStrike, "Phantom Strike", 3, 1, {{SkillDamage, 2}}),
    };
}

// Positions follow `PassiveSkill`, and the soundness check matches stored skills against them by
// index.
std::vector<Skill> GetBasePassiveSkills()
{
    using enum PassiveSkill;
    return {
        MakeSkill(Damage, "Damage", 0.05, 20, "{0} permanent damage"),
        MakeSkill(Armor, "Armor", 0.05, 20, "{0} permanent armor"),
        MakeSkill(Health, "Health", 2000, 100, "{0} permanent hp"),
        MakeSkill(MoveSpeed, "Move Speed", 0.05, 10, "{0} permanent movement speed"),
        MakeSkill(AttackSpeed, "Attack Speed", 0.05, 10, "{0} permanent attack speed"),
        MakeSkill(CritChance, "Crit Chance", 0.01, 15, "{0} permanent crit chance"),
        MakeSkill(CritDamage, "Crit Damage", 0.1, 20, "{0} permanent crit damage"),
    };
}

// The prices reach older records too: the first migration step copies them onto the stored pets by
// position.
std::vector<Pet> BasePets()
{
    using enum PetId;
    using enum BonusKey;
    return {
        MakePet(Mysticpaw, "Mysticpaw", 10, true, {{AttackDamage, 0.05}, {Armor, 0.05}}),
        MakePet(Shadowflame, "Shadowflame", 20, true, {{AttackDamage, 0.1}, {Armor, 0.1}}),
        MakePet(Luminara, "Luminara", 40, true, {{AttackDamage, 0.2}, {Armor, 0.2}, {AttackSpeed, 0.05}}),
        MakePet(Draketooth, "Draketooth", 80, false, {{AttackDamage, 0.4}, {Armor, 0.4}, {AttackSpeed, 0.1}}),
        MakePet(Frostbite, "Frostbite", 100, false,
                {{AttackDamage, 1}, {Armor, 1}, {AttackSpeed, 0.1}, {MoveSpeed, 0.1}}),
    };
}

// The row is picked by position, so the table must keep the order of the enumeration:
// `OfflineHunt` has index 5 and takes the last row. `at` throws for an index past the end. The
// level stays 0, meaning not yet upgraded.
StoneBuilding BaseBuilding(BuildingUpgrade id)
{
    using enum BuildingUpgrade;
    constexpr std::array<StoneBuilding, allBuildingUpgrades.size()> buildings{{
        {.id = Market, .maxLevel = 25, .initialBonus = 1.0},
        {.id = Chest, .maxLevel = 25, .initialBonus = 1.0},
        {.id = BookTimer, .maxLevel = 25, .initialBonus = 1.0},
        {.id = DungeonChest, .maxLevel = 25, .initialBonus = 1.0},
        {.id = BookIncome, .maxLevel = 5, .initialBonus = 1.5},
        {.id = OfflineHunt, .maxLevel = 5, .initialBonus = 1.0},
    }};
    return buildings.at(Index(id));
}

// Each slot is a copy of `Empty()`. A default slot would not do: it has no item but `isEmpty` is
// false, a mismatch that the soundness check rejects.
std::vector<InventorySlot> EmptyInventory()
{
    return std::vector<InventorySlot>(INVENTORYSTACKSIZE, InventorySlot::Empty());
}

std::vector<bool> UnexploredMaps()
{
    // `front()` needs at least one element, so `mapsPerTier` must stay above 0.
    std::vector<bool> isOpen(mapsPerTier, false);
    isOpen.front() = true;
    return isOpen;
}
}
