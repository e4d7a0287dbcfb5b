#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace world
{
class MapEnds;
class PlayerMovement;

/// Auto hunt, which walks the hero from one end of the map to the other, with its HUD button and its panel.
class PlayerAutoFarm
{
public:
    static constexpr int requiredLevel = 5;

    PlayerAutoFarm(shell::Context& context, PlayerMovement& playerMovement, MapEnds& mapEnds);

    /// Starts or stops it.
    void ActivateAutoFarm();
    void StopAutoFarmOnMapChange();
    bool GetisAutoFarmActive() const { return isAutoFarmActive; }

    /// The factor on the coins and experience of a kill.
    double GetAutoFarmBonus() const;

    void OpenAutoFarmUI();
    void CloseAutoFarmUI();
    void CloseAutoFarmUIOnBatterySaver() { autoFarmBackground.Hide(); }

    /// The player has started or stopped it.
    engine::Event<> onSwitched;

private:
    void SetActive(bool isActive);
    void Head(bool isRight);
    void UpdateUI();
    void UpdateAutoFarmUI();
    void CheckAutoFarmTutorialHand();

    shell::Context& context;
    PlayerMovement& playerMovement;
    bool isAutoFarmActive = false;
    bool isMovingRight = true;

    shell::Button hudButton{context.ui.gameNormalUIHolderFirst, "autoHuntButton", [this] { OpenAutoFarmUI(); }};
    shell::Panel tutorialHand{hudButton, "autoHuntHand"};

    shell::Window autoFarmBackground{context.root, "autoHunt", context.sound};
    shell::Label infoText{autoFarmBackground, "autoHuntInfo"};
    shell::Panel autoFarmActiveObject{autoFarmBackground, "autoHuntActive"};
    shell::Button autoFarmButton{autoFarmBackground, "autoHuntSwitch", [this] { ActivateAutoFarm(); }};
    shell::Button close{autoFarmBackground, "autoHuntClose", [this] { CloseAutoFarmUI(); }};

public:
    /// The battery saver says what it does.
    shell::Button batterySaverButton{autoFarmBackground, "autoHuntBatterySaver"};

private:
    engine::Owner owner{context.loop};
};
}
