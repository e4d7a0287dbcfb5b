#pragma once

#include "engine/core/Owner.h"
#include "shell/Context.h"
#include "shell/widgets/Widgets.h"

namespace world
{
class PlayerAutoFarm;
class PlayerMovement;

/// One half of the screen: the hero walks that way for as long as it is held.
class MovementButton
{
public:
    MovementButton(shell::Context& context, PlayerMovement& playerMovement, const PlayerAutoFarm& playerAutoFarm,
                   bool isRight);

    /// Lets go, although the finger may still be down.
    void OnPointerUpTutorial();

    shell::HoldArea area;

private:
    PlayerMovement& playerMovement;
    bool isMoving = false;
    engine::Owner owner;
};
}
