#pragma once

#include "state/record/Ids.h"

#include <optional>

namespace economy
{
/// The pages of the inventory screen, from left to right.
enum class InventoryTab
{
    Melee,
    Armor,
    Shield,
    Helmet,
    Boot,
    Stones,
    Skin,
    Necklace
};

/// The kind of item that a tab shows; none for the stones.
constexpr std::optional<state::ItemType> ItemTypeOf(InventoryTab tab)
{
    using enum state::ItemType;
    constexpr std::array<std::optional<state::ItemType>, engine::Index(InventoryTab::Necklace) + 1> types{
        Melee, Armor, Shield, Helmet, Boot, std::nullopt, Skin, Necklace};
    return types.at(engine::Index(tab));
}
}
