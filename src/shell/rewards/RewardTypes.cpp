/*
 * Turns a reward number into what the player sees: a name, an icon and an amount text. One table
 * indexed by the number gives the icons and most names; skins take their names from the catalogue
 * and pets from the player's record, so their rows leave the name empty. A number beyond the table
 * still gets an icon, an empty name and a plain amount.
 */
#include "shell/rewards/RewardTypes.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "state/hub/StatsManager.h"
#include "state/record/Catalogue.h"

namespace shell
{
namespace
{
struct Look
{
    std::string_view icon;
    /// Skins and pets go by their own names.
    std::string_view name = {};
};

/// By reward number.
constexpr auto looks = std::to_array<Look>({
    {"icons/gem", "Gem"},
    {"gear/skin-1"},
    {"gear/skin-2"},
    {"gear/skin-3"},
    {"icons/no-ads", "Remove Ads"},
    {"pets/pet-3"},
    {"pets/pet-4"},
    {"icons/coins", "Coin"},
    {"icons/stone-6", "Bronze Key"},
    {"icons/stone-7", "Silver Key"},
    {"icons/stone-8", "Gold Key"},
    {"icons/stone-5", "Egg"},
    {"pets/pet-0"},
    {"icons/boost-drop", "%5 Precious Item Drop Chance"},
    {"icons/stone-12", "Gear Nut"},
    {"icons/stone-13", "Soul Piece"},
    {"icons/stone-14", "Oyster"},
    {"icons/boost-coin", "Coin Boost"},
    {"gear/skin-4"},
    {"icons/arena-speed-2", "Arena Speed X2"},
    {"icons/arena-speed-4", "Arena Speed X4"},
    {"icons/arena-ticket", "Arena Ticket"},
    {"icons/exp", "Exp"},
    {"icons/level-up", "Level"},
    {"pets/pet-1"},
    {"icons/stone-0", "Red Stone"},
    {"icons/stone-1", "Blue Stone"},
    {"icons/stone-2", "Yellow Stone"},
    {"icons/stone-3", "Purple Stone"},
    {"icons/stone-4", "Green Stone"},
    {"icons/bat-rune", "Bat Rune"},
    {"icons/enhance-damage", "Damage Enhancement"},
    {"icons/enhance-armor-pen", "Armor Pen Enhancement"},
});
// Catches a missing or surplus row: armorpenenhancement is 32, so the table needs 33. It cannot
// catch two rows swapped, so a new row must stand at its reward's number.
static_assert(looks.size() == engine::Index(RewardTypes::armorpenenhancement) + 1);

constexpr double secondsPerMinute = 60;

Look LookOf(RewardTypes type)
{
    // The check keeps a number such as 33 from reading past the table; it gets the gift drawing
    // and no name.
    return engine::Index(type) < looks.size() ? looks[engine::Index(type)] : Look{"icons/gift"};
}
}

std::string GetRewardName(RewardTypes type, const state::StatsManager& stats)
{
    if (const state::Item* skin = GetRewardSkin(type))
        return skin->itemName;
    if (const auto pet = GetRewardPet(type))
        return engine::PlainText(stats.GetPet(*pet).petName);
    return std::string(LookOf(type).name);
}

std::string GetRewardIcon(RewardTypes type)
{
    return std::string(LookOf(type).icon);
}

std::string GetRewardAmountText(Reward reward)
{
    using enum RewardTypes;
    switch (reward.type)
    {
    case coin:
    case expreward: return engine::GetNumberFormat(reward.amount);
    case preciousitemdropchanceboost:
    // The amount is in seconds here: 1800 / 60 gives 30 minutes.
    case coinboost: return engine::FormatFixed(reward.amount / secondsPerMinute) + " minutes";
    case levelup: return "+" + engine::FormatFixed(reward.amount) + " Level";
    case damageenhancement:
    case armorpenenhancement: return "x" + engine::FormatGrouped(reward.amount) + " attacks.";
    default: return engine::FormatFixed(reward.amount);
    }
}

const state::Item* GetRewardSkin(RewardTypes type)
{
    // The skins' numbers do not run on without a gap, so the position in this list picks the
    // catalogue entry: skin4 is 18 but takes entry 3. Reordering the list would show the wrong
    // skins.
    constexpr std::array skins{RewardTypes::skin1, RewardTypes::skin2, RewardTypes::skin3, RewardTypes::skin4};
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] == type)
            return &state::BaseItems(state::ItemType::Skin).at(i);
    return nullptr;
}

std::optional<state::PetId> GetRewardPet(RewardTypes type)
{
    switch (type)
    {
    // A pet missing from these cases would lose its name, since GetRewardName would fall back on
    // the empty one in the table.
    case RewardTypes::realpet1: return state::PetId::Mysticpaw;
    case RewardTypes::realpet2: return state::PetId::Shadowflame;
    case RewardTypes::pet1: return state::PetId::Draketooth;
    case RewardTypes::pet2: return state::PetId::Frostbite;
    default: return std::nullopt;
    }
}
}
