#pragma once

#include "state/record/Bonuses.h"

#include <optional>
#include <string_view>

namespace state
{
/// A piece of gear or a skin, in the catalogue or owned.
struct Item
{
    int uid = 0;    ///< Unique among the owned items.
    int itemId = 0; ///< The number within its kind, from 1.
    int itemLevel = 0;
    Text itemName;
    ItemType itemType{};
    double itemPrice = 0;
    double itemBasePrice = 0;
    double itemMainBonus = 0; ///< At level 1.
    int itemStars = 0;
    bool isEquipped = false;     ///< Always false: `Stats` has a member for each equipped item.
    Bonuses skinBonuses;         ///< Skins only, at level 1.
    Dictionary<int> skinItemIds; ///< Skins only: see `SkinLook`.
    bool showSkin = false;

    RECORD_MEMBERS(uid, itemId, itemLevel, itemName, itemType, itemPrice, itemBasePrice, itemMainBonus, itemStars,
                   isEquipped, skinBonuses, skinItemIds, showSkin);
};

struct InventorySlot
{
    std::optional<Item> item;
    bool isEmpty = false;

    static InventorySlot Empty() { return {std::nullopt, true}; }
    static InventorySlot Holding(Item held) { return {std::move(held), false}; }

    RECORD_MEMBERS(item, isEmpty);
};

/// "Melee", "Armor" and so on.
std::string_view Name(ItemType type);

/// Whether two items of one kind are twins: alike in number and level, yet not the same item.
bool CanMerge(const Item& first, const Item& second);

/// The item's damage, armor or armor penetration at its level.
double MainBonus(const Item& item);

/// At the skin's level; 0 for a bonus that it does not have.
double SkinBonus(const Item& skin, BonusKey key);
double SkinBonusAtLevel(double bonus, int itemLevel);

/// The appearance number that the skin gives to one of the `visibleGearTypes`.
int SkinLook(const Item& skin, ItemType part);
}
