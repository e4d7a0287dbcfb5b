#pragma once

#include "engine/stage/Stage.h"

namespace online
{
/// Behind the login, the hero and his owl wander through the meadow without end.
class TitleBackdrop
{
public:
    TitleBackdrop(engine::Loop& loop, engine::Stage& stage);

private:
    engine::Body walker{.scale = 1.1f};
    engine::Figure owl;
    engine::Figure hero;
    engine::Owner owner;
};
}
