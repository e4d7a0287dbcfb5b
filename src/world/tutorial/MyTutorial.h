#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"
#include "world/Tags.h"

#include <deque>

namespace world
{
class MapsController;
class MovementButton;

/// Leads a new player through the first map, and greets him on his first visit to the town. Only its completion is
/// saved, so a player who leaves halfway starts it again.
class MyTutorial
{
public:
    MyTutorial(shell::Context& context, Tags& tags, MapsController& mapsController, MovementButton& moveLeftButton,
               MovementButton& moveRightButton);

    /// Enters the first map and shows the first step, unless the tutorial is completed.
    void StartTutorial();
    void ContinueTutorial(int i, bool soundOn);
    void CompleteTutorial();

    void SkipTutorialRequest();
    void SkipTutorialNo();
    void SkipTutorialYes();

    void OpenFirstTimeTownObject();
    void ContinueFirstTimeTown();
    void CloseFirstTimeTown();

private:
    /// A line on the first map that stops the hero and shows a step, the first time he crosses it.
    struct TutorialBuildingTrigger
    {
        TutorialBuildingTrigger(MyTutorial& tutorial, Tags& tags, float x, int step);

        bool hasFired = false;
        engine::Trigger<Hero> trigger;
    };

    void Reach(TutorialBuildingTrigger& line, int step);

    shell::Context& context;
    MapsController& mapsController;
    MovementButton& moveLeftButton;
    MovementButton& moveRightButton;
    engine::Body firstMap{.isActive = false};
    std::deque<TutorialBuildingTrigger> triggers;

    shell::Panel tutorialObjects{context.root, "tutorial", shell::Initially::Hidden};
    shell::Panel infoObject{tutorialObjects, "tutorialInfo"};
    shell::Label firstInfoTextObject{infoObject, "tutorialText"};
    shell::Button continueButton{infoObject, "tutorialContinue", {}, shell::ButtonColor::Green};
    shell::Panel moveRightObject{tutorialObjects, "tutorialMoveRight"};
    shell::Panel townHand{tutorialObjects, "tutorialTownHand", shell::Initially::Hidden};
    shell::Button skip{tutorialObjects, "tutorialSkip", [this] { SkipTutorialRequest(); },
                       shell::ButtonColor::DarkGrey};

    shell::Window skipTutorialUI{context.root, "skipTutorial", context.sound};
    shell::Button yes{skipTutorialUI, "skipTutorialYes", [this] { SkipTutorialYes(); }, shell::ButtonColor::Green};
    shell::Button no{skipTutorialUI, "skipTutorialNo", [this] { SkipTutorialNo(); }, shell::ButtonColor::Red};

    shell::Window firstTimeTownObject{context.root, "townHint", context.sound};
    shell::Label firstTimeTownObjectText{firstTimeTownObject, "townHintText"};
    shell::Button continueFirstTimeTownButton{firstTimeTownObject, "townHintContinue", {}, shell::ButtonColor::Green};
    engine::Owner owner{context.loop};
};
}
