/*
 * Looks up clip names in a fixed table with one row for each state and one column for each job.
 */
#include "world/hero/PlayerAnimations.h"

#include "engine/core/Math.h"

#include <array>

namespace world
{
std::string_view JobsAnimations(Jobs job, PlayerAnimations state)
{
    using ByJob = std::array<std::string_view, engine::Index(Jobs::Duelist) + 1>;
    // Rows must keep the order of PlayerAnimations and columns that of Jobs, because the enum
    // values are the indices: Attack2 is row 10, which gives an Archer "Shoot2". Cells left out
    // are empty, as for Run with a Duelist.
    static constexpr std::array<ByJob, engine::Index(PlayerAnimations::Cast2) + 1> clips{{
        {"Idle", "Idle ARCHER", "Idle", "Idle"},
        {"Walk", "Walk", "Walk", "Walk"},
        {"Attack1", "Shoot1", "Cast1", "Attack 1 DUELIST"},
        {"Death", "Death", "Death", "Death"},
        {"Jump", "Jump", "Jump", "Jump"},
        {"Jump1", "Jump1 ARCHER", "Jump1", "Jump1"},
        {"Jump2", "Jump2", "Jump2", "Jump2"},
        {"Jump3", "Jump3 ARCHER", "Jump3", "Jump3"},
        {"Hurt", "Hurt", "Hurt", "Hurt"},
        {"Run", "Run ARCHER", "Fly"},
        {"Attack2", "Shoot2", "Cast2", "Attack 2 DUELIST"},
        {"Defence", "Shoot3", "Cast3", "Attack 3 DUELIST"},
        {"Buff", "Buff", "Buff", "Buff"},
        {"Run DUELIST"},
        {"Attack 1 DUELIST"},
        {"Fly"},
        {"Cast2"},
    }};
    return clips.at(engine::Index(state)).at(engine::Index(job));
}
}
