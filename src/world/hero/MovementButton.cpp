/*
 * Remembers whether its area is held, and moves the hero one way in each update while it is.
 * Letting go returns him to idle.
 */
#include "world/hero/MovementButton.h"

#include "world/hero/PlayerAutoFarm.h"
#include "world/hero/PlayerMovement.h"

namespace world
{
MovementButton::MovementButton(shell::Context& context, PlayerMovement& playerMovement,
                               const PlayerAutoFarm& playerAutoFarm, bool isRight)
    : area(context.root, isRight ? "walkRight" : "walkLeft"), playerMovement(playerMovement), owner(context.loop)
{
    area.onHeld.Subscribe(
        [this](bool isDown)
        {
            if (isDown)
                isMoving = true;
            else
                OnPointerUpTutorial();
        });
    owner.On(engine::Phase::Update,
             [this, &playerAutoFarm, isRight](float)
             {
                 // Auto-farm overrules the button without clearing the flag, so a button still
                 // held when it ends moves him again.
                 if (isMoving && !playerAutoFarm.GetisAutoFarmActive())
                     this->playerMovement.Move(isRight);
             });
}

// Clears the hold itself, so he stays put until onHeld reports a press again.
void MovementButton::OnPointerUpTutorial()
{
    playerMovement.ReturnToIdle();
    isMoving = false;
}
}
