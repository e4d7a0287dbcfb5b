#pragma once

#include "shell/Context.h"
#include "world/batterysaver/SliderBatterySaver.h"

namespace shell
{
class Device;
}

namespace world
{
class KillRewards;
class MapBonusSpawner;
class PlayerAutoFarm;

/// Lets the game run on unwatched: at a third of the frame rate, with the world not drawn, behind an overlay that
/// counts what the hero has gained since it came up.
class MyBatterySaver
{
public:
    /// `overlay` lies beside the game scene's root, since the window shows it in place of the whole scene.
    MyBatterySaver(shell::Context& context, shell::Device& device, shell::Panel& overlay,
                   PlayerAutoFarm& playerAutoFarm, KillRewards& killRewards, MapBonusSpawner& mapBonusSpawner);

    void StartBatterySaver();
    void StopBatterySaver();
    bool GetIsActive() const { return batterySaverBackground.IsShown(); }

private:
    struct Tallies
    {
        int totalEnemiesSlayed = 0;
        double totalCoinsEarned = 0;
        double totalExpEarned = 0;
        double buildingStoneDropped = 0;
        double soulStoneDropped = 0;
        double enhancementStoneDropped = 0;
        int levelsEarned = 0;
    };

    void SetActive(bool isActive);
    void OnEnemySlayed(double coinCount, double expCount);
    void UpdateStoneCount(state::Stone stone);
    void OnLevelUp(int amount);
    void UpdateAllTexts();
    void UpdateTimerText();
    engine::Routine CountSeconds();

    shell::Context& context;
    shell::Device& device;
    PlayerAutoFarm& playerAutoFarm;
    Tallies tallies;
    engine::DateTime autoFarmStartedTime;

    shell::Panel& batterySaverBackground;
    shell::Picture characterIcon{batterySaverBackground, "saverHero"};
    shell::Label autoFarmActiveText{batterySaverBackground, "saverTime"};
    shell::Label batteryStatusText{batterySaverBackground, "saverBattery"};
    shell::Label totalEnemiesSlayedText{batterySaverBackground, "saverEnemies"};
    shell::Label totalCoinsEarnedText{batterySaverBackground, "saverCoins"};
    shell::Label totalExpEarnedText{batterySaverBackground, "saverExp"};
    shell::Label levelsEarnedText{batterySaverBackground, "saverLevels"};
    shell::Label buildingStoneDropText{batterySaverBackground, "saverGearNuts"};
    shell::Label soulStoneDropText{batterySaverBackground, "saverSoulPieces"};
    shell::Label enhancementStoneDropText{batterySaverBackground, "saverOysters"};
    shell::Label mapBonusText{batterySaverBackground, "saverMapBonus"};
    SliderBatterySaver slider{batterySaverBackground};

    engine::Owner owner{context.loop};
};
}
