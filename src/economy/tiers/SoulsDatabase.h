#pragma once

#include "state/record/Progression.h"

#include <span>

namespace economy
{
/// One of the ten souls that a player can open.
struct SoulKind
{
    state::SoulId id;
    const char* name;
    int maxLevel;
    double bonus1PerLevel;
    double bonus2PerLevel;
    /// Markup.
    const char* description;

    /// The player's own record of it, at level 1.
    state::Soul Opened() const
    {
        return {id, 1, maxLevel, bonus1PerLevel, bonus2PerLevel, bonus1PerLevel, bonus2PerLevel};
    }
};

/// In the order of their ids.
std::span<const SoulKind> GetSoulsDatabase();

/// Null for an id that does not exist.
const SoulKind* FindSoulKind(state::SoulId id);
}
