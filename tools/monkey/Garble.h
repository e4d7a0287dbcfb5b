#pragma once

#include "engine/core/Random.h"

#include <string>

namespace tools
{
/// A reply's body with a few bytes damaged, with a value of its JSON replaced by an unlikely one, or replaced whole.
/// A saved game inside it is spared or made unreadable: no game could tell it from the real one if a digit changed.
std::string Garble(std::string body, engine::Random& random);
}
