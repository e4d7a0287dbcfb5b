/*
 * Builds the short strings by which items are labelled: a rarity letter with the item number, a
 * name with its level, and the icon path of a kind.
 */
#include "economy/inventory/ItemTexts.h"

#include <fmt/core.h>

namespace economy
{
std::string GetItemOrderString(const state::Item& item)
{
    if (item.itemType == state::ItemType::Skin)
        return item.itemName;
    // Stars 1 to 3 pick the letter, so 2 stars and id 7 give "P7"; outside that range the number
    // stands alone.
    constexpr std::array letters{"B", "P", "O"};
    const bool hasLetter = item.itemStars >= 1 && item.itemStars <= std::ssize(letters);
    return fmt::format("{}{}", hasLetter ? letters.at(item.itemStars - 1) : "", item.itemId);
}

std::string GetNameAndLevel(const state::Item& item)
{
    return fmt::format("{} (Lv.{})", std::string_view(item.itemName), item.itemLevel);
}

std::string GetKindIcon(state::ItemType type)
{
    constexpr std::array<const char*, state::allItemTypes.size()> names{"melee", "armor", "shield",  "helmet",
                                                                        "boot",  "skin",  "necklace"};
    return fmt::format("icons/tab-{}", names.at(engine::Index(type)));
}
}
