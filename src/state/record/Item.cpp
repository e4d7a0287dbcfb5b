/*
 * Computes bonuses at an item's level from the stored level 1 values, which are never overwritten
 * here.
 */
#include "state/record/Item.h"

#include "state/record/Constants.h"

#include <cmath>

namespace state
{
std::string_view Name(ItemType type)
{
    constexpr std::array<std::string_view, allItemTypes.size()> names{"Melee", "Armor", "Shield",  "Helmet",
                                                                      "Boot",  "Skin",  "Necklace"};
    return IsKnown(type) ? names[Index(type)] : "";
}

// The kind is not compared, so callers must pass two items of the same one.
bool CanMerge(const Item& first, const Item& second)
{
    return first.itemId == second.itemId && first.itemLevel == second.itemLevel && first.uid != second.uid;
}

double MainBonus(const Item& item)
{
    // From a base of 100, level 3 gives 132.25, or 144 for a necklace.
    const double growth =
        item.itemType == ItemType::Necklace ? ITEMMERGEPERCENTAGEBONUSFORNECKLACE : ITEMMERGEPERCENTAGEBONUS;
    return item.itemMainBonus * std::pow(growth, item.itemLevel - 1.0);
}

double SkinBonus(const Item& skin, BonusKey key)
{
    const std::optional<double> bonus = FindBonus(skin.skinBonuses, key);
    return bonus ? SkinBonusAtLevel(*bonus, skin.itemLevel) : 0;
}

double SkinBonusAtLevel(double bonus, int itemLevel)
{
    // Level 1 means no merges and leaves the bonus as it is; 0.1 at level 3 becomes 4 * 0.1 * 1.44
    // = 0.576.
    const double merges = itemLevel - 1.0;
    return std::pow(2.0, merges) * bonus * std::pow(ITEMSKINMERGEPERCENTAGEBONUS, merges);
}

int SkinLook(const Item& skin, ItemType part)
{
    const int* look = skin.skinItemIds.Find(Name(part));
    return look != nullptr ? *look : 0;
}
}
