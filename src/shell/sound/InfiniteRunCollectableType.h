#pragma once

namespace shell
{
/// The kind of a gem that lies in the bat cave.
enum class InfiniteRunCollectableType
{
    GreenGem,
    PurpleGem
};
}
