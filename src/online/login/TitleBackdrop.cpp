/*
 * Puts the hero and his pet on one shared body, then moves that body and the camera by the same
 * step in each fixed update, so the pair keep their place on the screen while the meadow passes.
 */
#include "online/login/TitleBackdrop.h"

namespace online
{
namespace
{
constexpr float walkingSpeed = 2;
constexpr float cameraLead = 7;
}

TitleBackdrop::TitleBackdrop(engine::Loop& loop, engine::Stage& stage)
    : owl(stage, walker, engine::Layer::Pets, {"pets/pet-2"}),
      hero(stage, walker, engine::Layer::Hero,
           {"hero",
            {"MELEE 6", "SHIELD 6", "ARMOR 6", "HELMET 6", "SHOULDER 6", "ARM 6", "FEET 6", "HAIR 1", "EYES 1"}}),
      owner(loop)
{
    stage.SetBackdrop({"meadow"});
    stage.camera.position.x = cameraLead;
    // They walk towards positive x, so a negative offset puts the owl behind the hero.
    owl.offset.x = -2;
    owl.animator.Play("Side_Walk", true);
    hero.animator.Play("Walk", true);
    owner.On(engine::Phase::FixedUpdate,
             [this, &stage](float seconds)
             {
                 walker.Move({walkingSpeed * seconds, 0});
                 stage.camera.Move({walkingSpeed * seconds, 0});
             });
}
}
