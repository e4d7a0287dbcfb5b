#pragma once

#include "engine/core/Random.h"

#include <iterator>

namespace tools
{
/// Any one of the choices, of which there must be some.
template <class Choices>
auto& Pick(engine::Random& random, Choices& choices)
{
    return *std::next(std::begin(choices), random.Range(0, static_cast<int>(std::size(choices))));
}
}
