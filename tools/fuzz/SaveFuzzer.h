#pragma once

#include <string_view>

namespace fuzz
{
/// Offers the bytes to the game as a save file, and again as the text inside one. A record that is accepted must be
/// adopted, survive some play, and be readable once it is saved; anything else throws. Returns whether one was
/// accepted.
bool ExerciseSave(std::string_view bytes);
}
