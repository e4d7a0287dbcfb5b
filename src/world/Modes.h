#pragma once

namespace world
{
/// Which game mode is under way, as far as the fight must know. Each mode sets its own flag and none is saved. The
/// cave's flag is the hub's `inInfiniteRunMap`.
struct Modes
{
    /// A dungeon boss takes damage only while this is set.
    bool isInDungeon = false;
    /// The undead solo boss is hit only while this is set.
    bool isInSoloBossMap = false;
    /// The camera stands still while this is set.
    bool isInArenaMap = false;
};
}
