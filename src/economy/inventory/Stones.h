#pragma once

#include "state/record/Ids.h"

#include <string_view>

/// What the player is told about each of the stone counters.
namespace economy
{
struct StoneTexts
{
    std::string_view name;
    std::string_view description;
};

/// Both are empty for a counter that does not exist.
StoneTexts GetStoneNameandDescription(state::Stone stone);

}
