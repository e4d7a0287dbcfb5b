/*
 * Decides whether a stored record can be used, by comparing its lists with those of a new player
 * in the current layout. `ForEachList` pairs each list with its default, `FillShortLists` uses the
 * pairs to repair missing entries, and `RequireSound` uses them to check what is there, throwing
 * `UnreadableRecord` at the first fault. Both expect a migrated record, and filling comes before
 * checking, since a short list is otherwise refused.
 */
#include "state/record/Soundness.h"

#include "state/record/Catalogue.h"
#include "state/record/Constants.h"
#include "state/record/Migration.h"
#include "state/record/UnreadableRecord.h"

#include <fmt/core.h>

#include <algorithm>

namespace state
{
namespace
{
/// Calls `visit(name, list, defaultList)` for each of the record's lists.
template <class Record, class Visitor>
void ForEachList(Record& stats, const Visitor& visit)
{
    // Built on the first call and then shared, so later checks do not create and migrate a new
    // record again.
    static const Stats defaults = CurrentDefaults();
    // Takes a pointer to member so that one argument selects the same list in both records.
    // `Record` may be const for checking or mutable for filling.
    const auto list = [&](std::string_view name, auto member) { visit(name, stats.*member, defaults.*member); };
    list("soulsList", &Stats::soulsList);
    list("buildingStoneUpgrades", &Stats::buildingStoneUpgrades);
    list("usedCouponCodes", &Stats::usedCouponCodes);
    list("stonesList", &Stats::stonesList);
    list("booksList", &Stats::booksList);
    for (const ItemType type : allItemTypes)
    {
        // Gives names such as "inventoryMeleeItemsList".
        visit(fmt::format("inventory{}ItemsList", Name(type)), stats.Inventory(type), defaults.Inventory(type));
    }
    list("activeSkillsList", &Stats::activeSkillsList);
    list("passiveSkillsList", &Stats::passiveSkillsList);
    list("potionsList", &Stats::potionsList);
    list("petsList", &Stats::petsList);
    list("mapsOpenBools", &Stats::mapsOpenBools);
    list("mapsOpenBoolsTier2", &Stats::mapsOpenBoolsTier2);
    list("mapsOpenBoolsTier3", &Stats::mapsOpenBoolsTier3);
    list("campaignQuestsList", &Stats::campaignQuestsList);
    list("dailyQuestsList", &Stats::dailyQuestsList);
}

constexpr std::string_view wrongId = "an id that is not its index";
constexpr std::string_view wrongLevel = "a level out of range";
constexpr std::string_view missingKey = "a missing bonus key";

/// Makes checks on one member of the record, and names that member when one fails.
struct Inspection
{
    // Only a view, so the text must outlive the inspection. The names formatted in `ForEachList`
    // last until the visitor returns, which is long enough.
    std::string_view member;

    void Require(bool holds, std::string_view fault) const
    {
        if (!holds)
        {
            throw UnreadableRecord(fmt::format("The record is unsound: {} has {}", member, fault));
        }
    }

    // Both ends are allowed.
    void RequireLevel(int level, int lowest, int highest) const
    {
        Require(level >= lowest && level <= highest, wrongLevel);
    }

    // Only absent keys are a fault; additional ones in `found` pass, as a later release may have
    // stored them.
    void RequireKeys(const Bonuses& found, const Bonuses& expected) const
    {
        for (const auto& entry : expected)
        {
            Require(found.Find(entry.first) != nullptr, missingKey);
        }
    }

    // The base entry at the same position carries the expected id, so comparing the two ids also
    // proves that the entry is in its place.
    void Check(const Book& book, const Book& base) const
    {
        Require(book.bookId == base.bookId, wrongId);
        Require(book.bookPage >= 0, wrongLevel);
    }

    void Check(const Skill& skill, const Skill& base) const
    {
        Require(skill.id == base.id && skill.skillType == base.skillType, wrongId);
        // Level 0 is valid here, as a skill not yet learnt, whereas potions start at 1.
        RequireLevel(skill.level, 0, skill.maxLevel);
        RequireKeys(skill.skillBonuses, base.skillBonuses);
    }

    void Check(const Potion& potion, const Potion& base) const
    {
        Require(potion.id == base.id, wrongId);
        RequireLevel(potion.level, 1, potion.maxLevel);
    }

    void Check(const Pet& pet, const Pet& base) const
    {
        Require(pet.id == base.id, wrongId);
        Require(pet.petLevel >= 0, wrongLevel); // Gifts may take a pet past its `maxLevel`.
        RequireKeys(pet.petBonuses, base.petBonuses);
        // Compared with the pet's own bonuses and not the base, so that any additional bonus it
        // holds has an amount per level as well.
        RequireKeys(pet.initialPetBonuses, pet.petBonuses);
    }

    void Check(const Quest& quest, const Quest& base) const
    {
        Require(quest.id == base.id, wrongId);
        Require(quest.questLevel >= 1, wrongLevel);
    }

    void Check(const StoneBuilding& building, const StoneBuilding& base) const
    {
        Require(building.id == base.id, wrongId);
        RequireLevel(building.currentLevel, 0, building.maxLevel);
    }

    void Check(const InventorySlot& slot, const InventorySlot& /*base*/) const
    {
        // Exactly one of the two must hold: flagged empty without an item, or holding an item with
        // the flag off.
        Require(slot.isEmpty != slot.item.has_value(), "a slot whose flag and item disagree");
    }

    void CheckItem(const std::optional<Item>& item, ItemType place) const
    {
        if (!item)
        {
            return;
        }
        // The kind is compared first, so a helmet among the boots gets a null base and fails just
        // like an unknown number.
        const Item* base = item->itemType == place ? FindBaseItem(place, item->itemId) : nullptr;
        // Throws on null, which is what allows the lines below to dereference `base`.
        Require(base != nullptr, "an item of no known kind or number");
        Require(item->itemLevel >= 1, wrongLevel);
        Require(item->itemStars >= 1 && item->itemStars <= maxItemStars, "an item of no known rarity");
        RequireKeys(item->skinBonuses, base->skinBonuses);
        for (const ItemType part : visibleGearTypes)
        {
            // `SkinLook` gives 0 for a part without an entry, so an item with no looks matches a
            // base that has none.
            Require(SkinLook(*item, part) == SkinLook(*base, part), "a skin of no known look");
        }
    }

    /// A list with one entry for each of the defaults.
    template <class T>
    void CheckList(const List<T>& list, const List<T>& base) const
    {
        // Comes before the loop, which indexes both lists with the same `i`.
        Require(list.size() == base.size(), "the wrong number of entries");
        // Lists of plain values, such as the open maps, have no ids or levels and are done after
        // the count.
        if constexpr (std::is_class_v<T>)
        {
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                Check(list[i], base[i]);
            }
        }
    }

    // Being no template, this overload wins over the general one for souls. Their number varies,
    // so the default list plays no part.
    void CheckList(const List<Soul>& souls, const List<Soul>& /*base*/) const
    {
        for (const Soul& soul : souls)
        {
            Require(Index(soul.id) < allSouls.size(), "a soul of no known number");
            // The soul counts itself, so 1 means that no other entry shares its id.
            Require(std::ranges::count(souls, soul.id, &Soul::id) == 1, "the same soul twice");
            RequireLevel(soul.currentLevel, 1, soul.maxLevel);
        }
    }

    /// Counters beyond the known stones do no harm.
    void CheckList(const List<int>& stones, const List<int>& base) const
    {
        Require(stones.size() >= base.size(), "too few entries");
    }

    // Coupon codes have no fixed number or known values, so any list passes.
    void CheckList(const List<std::string>& /*coupons*/, const List<std::string>& /*base*/) const {}
};
}

// Only adds entries and leaves existing ones alone; returns the names of the lists it touched. Run
// it after `Migrate`: a version 2 record with 12 stone counters would first be filled to 19, and
// migration would then add 7 more, making 26.
std::vector<std::string> FillShortLists(Stats& stats)
{
    std::vector<std::string> filled;
    ForEachList(stats,
                [&](std::string_view name, auto& list, const auto& base)
                {
                    if (list.IsAbsent())
                    {
                        // This also applies where the default is empty, as with souls: the list
                        // then counts as set and is no longer written as null.
                        list = base;
                        filled.emplace_back(name);
                    }
                    else if (list.size() < base.size())
                    {
                        // Copies only the tail of the defaults. An inventory of 15 slots gets the
                        // default slots 15 to 17, so positions still match ids.
                        list.insert(list.end(), base.begin() + std::ssize(list), base.end());
                        filled.emplace_back(name);
                    }
                });
    return filled;
}

void RequireSound(const Stats& stats)
{
    // The two numbers outside the lists are checked first, under names that read well in the error
    // message.
    Inspection{"the hero"}.RequireLevel(stats.level, 1, LEVELLIMIT);
    Inspection{"the character tier"}.RequireLevel(stats.characterTierLevel, 1, maxCharacterTier);
    ForEachList(stats, [](std::string_view name, const auto& list, const auto& base)
                { Inspection{name}.CheckList(list, base); });
    // A second pass for the items themselves: the list check above covers only the number of slots
    // and their flags, and equipped items are in no list.
    for (const ItemType type : allItemTypes)
    {
        const Inspection gear{Name(type)};
        gear.CheckItem(stats.Equipped(type), type);
        for (const InventorySlot& slot : stats.Inventory(type))
        {
            gear.CheckItem(slot.item, type);
        }
    }
}

// Takes the record by value, so the caller's own stays as it was whether this throws or not. The
// copy is thrown away, which is why a blank time is enough for the migration.
void RequireAdoptable(Stats stored)
{
    Migrate(stored, {});
    FillShortLists(stored);
    RequireSound(stored);
}
}
