/*
 * Turns constant tables into the base items of each kind, once, and answers lookups by kind and
 * id. `BuildCatalogue` walks the tables and `Append` adds one item at a time, numbering it by its
 * place in its kind's list. That numbering lets `FindBaseItem` go straight to an item without
 * searching, so the order of the rows fixes the ids.
 */
#include "state/record/Catalogue.h"

#include <fmt/core.h>

namespace state
{
namespace
{
// One row serves the same rank in each visible gear kind: swords take `damage`, the others take
// `armor`.
struct GearRow
{
    double price;
    double damage;
    double armor;
    int stars;
};

constexpr std::array<GearRow, 15> gearRows{{
    {600, 230, 20, 1},
    {3'000, 360, 45, 1},
    {15'000, 500, 80, 1},
    {75'000, 650, 125, 1},
    {375'000, 810, 210, 1},
    {1'000'000, 1'610, 360, 2},
    {4'000'000, 2'350, 550, 2},
    {16'000'000, 2'640, 770, 2},
    {64'000'000, 3'430, 1'020, 2},
    {256'000'000, 4'500, 1'365, 2},
    {400'000'000, 7'860, 1'575, 3},
    {2'000'000'000, 9'900, 1'920, 3},
    {10'000'000'000, 12'635, 2'295, 3},
    {50'000'000'000, 16'080, 2'700, 3},
    {250'000'000'000, 20'250, 3'135, 3},
}};

struct NecklaceRow
{
    double price;
    double armorPen;
    int stars;
};

constexpr std::array<NecklaceRow, 9> necklaceRows{{
    {250'000'000'000, 115, 1},
    {562'500'000'000, 236, 1},
    {1'265'000'000'000, 366, 1},
    {4'150'000'000'000, 680, 2},
    {9'400'000'000'000, 1'050, 2},
    {21'143'000'000'000, 1'560, 2},
    {67'660'000'000'000, 2'730, 3},
    {152'230'000'000'000, 4'080, 3},
    {342'530'000'000'000, 5'850, 3},
}};

// Names the columns of `SkinRow::looks`, so the two must change together: in Skin 1's row, 52 is
// the sword's look and the first 33 the armor's.
constexpr std::array skinLookOrder{ItemType::Melee, ItemType::Armor, ItemType::Helmet, ItemType::Shield,
                                   ItemType::Boot};
constexpr double skinPrice = 250'000'000'000;

struct SkinRow
{
    const char* name;
    std::array<std::pair<BonusKey, double>, 3> bonuses;
    std::array<int, skinLookOrder.size()> looks;
};

using enum BonusKey;
constexpr std::array<SkinRow, 4> skinRows{{
    {"Skin 1", {{{Coin, 0.12}, {Exp, 0.12}, {Damage, 0.15}}}, {52, 33, 35, 33, 33}},
    {"Skin 2", {{{Coin, 0.4}, {Exp, 0.4}, {Damage, 0.5}}}, {53, 34, 36, 34, 34}},
    {"Skin 3", {{{Coin, 0.9}, {Exp, 0.9}, {Damage, 1.2}}}, {55, 35, 37, 35, 35}},
    {"Skin Arena Legend", {{{PvpDamage, 0.2}, {Health, 0.2}, {ArmorPen, 0.2}}}, {51, 31, 33, 32, 31}},
}};

using Catalogue = std::array<std::vector<Item>, allItemTypes.size()>;

// The returned reference holds until the next item of the same kind is appended, which may move
// the list.
Item& Append(Catalogue& catalogue, ItemType type, double price, double mainBonus, int stars)
{
    std::vector<Item>& items = catalogue[Index(type)];
    Item& item = items.emplace_back();
    // The new item is already counted, so ids start at 1.
    item.itemId = static_cast<int>(items.size());
    item.itemLevel = 1;
    item.itemName = fmt::format("{} {}", type == ItemType::Melee ? "Sword" : Name(type), item.itemId);
    item.itemType = type;
    item.itemPrice = price;
    item.itemBasePrice = price;
    item.itemMainBonus = mainBonus;
    item.itemStars = stars;
    return item;
}

Catalogue BuildCatalogue()
{
    Catalogue catalogue;
    for (const ItemType type : visibleGearTypes)
    {
        for (const GearRow& row : gearRows)
        {
            Append(catalogue, type, row.price, type == ItemType::Melee ? row.damage : row.armor, row.stars);
        }
    }
    for (const NecklaceRow& row : necklaceRows)
    {
        Append(catalogue, ItemType::Necklace, row.price, row.armorPen, row.stars);
    }
    for (const SkinRow& row : skinRows)
    {
        Item& skin = Append(catalogue, ItemType::Skin, skinPrice, 0, maxItemStars);
        // Replaces the numbered name that `Append` made.
        skin.itemName = row.name;
        skin.showSkin = true;
        for (const auto& [key, value] : row.bonuses)
        {
            skin.skinBonuses[std::string(Name(key))] = value;
        }
        for (std::size_t i = 0; i < skinLookOrder.size(); ++i)
        {
            skin.skinItemIds[std::string(Name(skinLookOrder[i]))] = row.looks[i];
        }
    }
    return catalogue;
}
}

const std::vector<Item>& BaseItems(ItemType type)
{
    // Built at the first call and kept until the program ends, so references and pointers into it
    // stay valid.
    static const Catalogue catalogue = BuildCatalogue();
    static const std::vector<Item> none;
    return IsKnown(type) ? catalogue[Index(type)] : none;
}

const Item* FindBaseItem(ItemType type, int itemId)
{
    const std::vector<Item>& items = BaseItems(type);
    // With 15 items, id 1 gives element 0, id 15 gives element 14, and 0 or 16 gives null. An
    // unknown kind has an empty list, so any id gives null.
    return itemId >= 1 && itemId <= std::ssize(items) ? &items[static_cast<std::size_t>(itemId - 1)] : nullptr;
}
}
