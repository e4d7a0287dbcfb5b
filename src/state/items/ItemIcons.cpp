/*
 * Builds the names of drawings from a prefix for the item's kind and a number.
 */
#include "state/items/ItemIcons.h"

#include <fmt/core.h>

namespace state
{
namespace
{
struct Drawings
{
    std::string_view item;
    std::string_view bonus;
};

const Drawings& DrawingsOf(ItemType type)
{
    // Rows are picked by `Index(type)`, so they must stay in the order of those indices.
    static constexpr std::array<Drawings, allItemTypes.size()> drawings{{
        {"gear/sword", "icons/damage"},
        {"gear/armor", "icons/armor"},
        {"gear/shield", "icons/armor"},
        {"gear/helmet", "icons/armor"},
        {"gear/boot", "icons/armor-boot"},
        {"gear/skin", "icons/damage"},
        {"gear/necklace", "icons/armor-pen"},
    }};
    // An unknown kind gets the row of `Melee` instead of reading past the table.
    return drawings[Index(IsKnown(type) ? type : ItemType::Melee)];
}
}

std::string GetItemIcon(ItemType type, int number)
{
    return fmt::format("{}-{}", DrawingsOf(type).item, number);
}

std::string GetItemIcon(const Item& item)
{
    return GetItemIcon(item.itemType, item.itemId);
}

std::string_view GetBonusIcon(ItemType type)
{
    return DrawingsOf(type).bonus;
}

std::string GetStoneIcon(Stone stone)
{
    // The number is the stone's index, so reordering `Stone` would change which drawing it gets.
    return fmt::format("icons/stone-{}", Index(stone));
}
}
