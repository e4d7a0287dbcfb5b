/*
 * Holds the hero, the enemies, the maps and the interface around them as plain members, many of
 * them built from earlier ones. The order of declaration is therefore the order of construction,
 * and members are destroyed in reverse, so a part outlives those declared after it. Moving a
 * member above one that it is built from would hand it an object that does not exist yet.
 */
#pragma once

#include "world/Banners.h"
#include "world/bestiary/EnemiesAllInfo.h"
#include "world/dungeons/Dungeons.h"
#include "world/enemies/EnemySpawner.h"
#include "world/hero/CameraFollow.h"
#include "world/hero/CharacterAnimator.h"
#include "world/hero/LevelUp.h"
#include "world/hero/MovementButton.h"
#include "world/hero/PlayerAttack.h"
#include "world/hero/PlayerAutoFarm.h"
#include "world/hero/PlayerHealth.h"
#include "world/hero/PlayerMovement.h"
#include "world/hero/ShineParticleFollow.h"
#include "world/hero/WeakenEnemy.h"
#include "world/maps/BuildingSpawner.h"
#include "world/maps/MapBonusSpawner.h"
#include "world/maps/MapEnds.h"
#include "world/maps/MapsBonuses.h"
#include "world/maps/MapsController.h"
#include "world/maps/MapsUI.h"
#include "world/skills/SkillsOnScreen.h"
#include "world/skills/SkillsUI.h"
#include "world/tutorial/MyTutorial.h"

namespace world
{
/// The hero, his enemies and the maps, wired to each other. The game modes and the floors above build on these members
/// and listen to their events.
struct World
{
    World(shell::Context& context, shell::BackgroundSoundManager& music);

    /// Enters the town, or the tutorial's map. Call it once everybody who listens to a world switch is there.
    void Start();

    shell::Context& context;
    // Loaded once from the stage's content and constant from then on; it is handed to the spawner,
    // the bestiary and the maps UI.
    const EnemyCatalogue enemyCatalogue;
    // Handed to the attack, the camera, the spawner, the maps controller and the dungeons, so it
    // must stay declared above them all.
    Modes modes;
    Tags tags{context.loop};
    Banners banners{context};
    MapEnds mapEnds{context.stage, tags};

    Hero hero{context, tags};
    CharacterAnimator characterAnimator{context, hero};
    PlayerHealth playerHealth{context, hero, characterAnimator, banners};
    LevelUp levelUp{context, hero};
    PlayerAttack playerAttack{context, tags, modes, hero, characterAnimator, playerHealth};
    WeakenEnemy weakenEnemy{context, tags, hero, playerAttack};
    CameraFollow cameraFollow{context, modes, hero};
    PlayerMovement playerMovement{context, hero, characterAnimator, playerAttack, playerHealth, cameraFollow, mapEnds};
    PlayerAutoFarm playerAutoFarm{context, playerMovement, mapEnds};
    MovementButton moveLeftButton{context, playerMovement, playerAutoFarm, false};
    MovementButton moveRightButton{context, playerMovement, playerAutoFarm, true};
    ShineParticleFollow shine{context, hero, playerMovement};
    SkillsOnScreen skillsOnScreen{context, hero, characterAnimator, playerAttack, weakenEnemy};
    SkillsUI skillsUI{context};

    KillRewards killRewards{context, playerAutoFarm};
    EnemySpawner enemySpawner{{context, tags, modes, playerHealth, cameraFollow, killRewards}, enemyCatalogue};
    EnemiesAllInfo bestiary{context, enemyCatalogue};

    // The building spawner is built from these panels and mapsUI takes their teleport button, so
    // they come before both.
    BuildingPanels buildingPanels{context.root};
    BuildingSpawner buildingSpawner{context, tags, buildingPanels, enemySpawner, playerHealth};
    // Has no initialiser here because it needs the music, which reaches World as an argument of
    // the constructor.
    MapsController mapsController;
    MapBonusSpawner mapBonusSpawner{context, tags, mapsController};
    MapsBonuses mapsBonuses{context, mapsController, mapBonusSpawner, banners};
    MapsUI mapsUI{context, mapsController, buildingPanels.popUpTeleportButton, enemyCatalogue};
    Dungeons dungeons{context, modes, mapsUI};
    MyTutorial myTutorial{context, tags, mapsController, moveLeftButton, moveRightButton};
};
}
