#pragma once

#include "pacing/Journal.h"

#include <span>

namespace pacing
{
/// The milestones, the maps and the dungeons of one playthrough, as tables.
std::string Tabulate(const Journal& journal);

/// An SVG drawing of the milestones within their targets, and of the bosses over time.
std::string Plot(std::span<const Journal> journals);
}
