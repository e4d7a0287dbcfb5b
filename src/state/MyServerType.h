#pragma once

namespace state
{
/// The game server that the player chose. Each one has a save file of its own.
enum class MyServerType
{
    serverlocal = 0,
    serverdevelopment = 1,
    server1production = 2,
    server2production = 3,
    server3production = 4,
};
}
