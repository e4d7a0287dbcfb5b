/*
 * Walks the player through numbered steps, each shown by ContinueTutorial. A step with a text
 * moves on when Continue is tapped; one without waits until the hero crosses a line on the first
 * map, which calls Reach with the step to show next. So Continue leads from 1 to 2, the first line
 * to 3, Continue to 4, the next line to 5, and so on to 10. Finishing and skipping both end in
 * CompleteTutorial. The greeting in town is a separate chain of two messages.
 */
#include "world/tutorial/MyTutorial.h"

#include "world/hero/MovementButton.h"
#include "world/maps/BuildingSpawner.h"
#include "world/maps/MapsController.h"

namespace world
{
namespace
{
/// A step without a text waits for the hero to walk on.
constexpr std::array<std::string_view, 11> stepTexts{
    "Welcome adventurer, I will shortly show you the basics of game.",
    "Hold the screen to move left or right.",
    "",
    "Get close to the enemy to attack automatically!",
    "",
    "When you get close to a building you restore your HP and slayed enemies respawn.",
    "",
    "There are six buildings between enemies in each map.",
    "Here, you can buy items, adjust your inventory and buy books.",
    "You can go town anytime to get stronger and teleport to other maps.",
    "It seems like you are ready! Good luck with your journey.",
};

constexpr int tutorialMap = 1;
// The step numbers are indices into stepTexts, so a text added in the middle moves the ones after
// it; lastStep is 10 because there are eleven texts.
constexpr int moveRightStep = 2;
constexpr int attackStep = 3;
constexpr int firstBuildingStep = 5;
constexpr int secondBuildingStep = 7;
constexpr int townStep = 9;
constexpr int lastStep = 10;

constexpr float shortWalkX = 24.5f;
constexpr float beforeDoor = 2;
}

MyTutorial::TutorialBuildingTrigger::TutorialBuildingTrigger(MyTutorial& tutorial, Tags& tags, float x, int step)
    : trigger(tags.player, tutorial.firstMap, {x, x},
              {.onEnter = [this, &tutorial, step](Hero&) { tutorial.Reach(*this, step); }})
{
}

MyTutorial::MyTutorial(shell::Context& context, Tags& tags, MapsController& mapsController,
                       MovementButton& moveLeftButton, MovementButton& moveRightButton)
    : context(context), mapsController(mapsController), moveLeftButton(moveLeftButton), moveRightButton(moveRightButton)
{
    // The deque leaves its elements in place as it grows at the end, which the addresses held by
    // the handlers rely on; a vector would move them.
    triggers.emplace_back(*this, tags, shortWalkX, attackStep);
    triggers.emplace_back(*this, tags, BuildingSpawner::CheckpointX(0) - beforeDoor, firstBuildingStep);
    triggers.emplace_back(*this, tags, BuildingSpawner::CheckpointX(1) - beforeDoor, secondBuildingStep);
    // The lines work only while firstMap is active. The type and the number are both checked, so
    // they stay off on every map but the first farm.
    owner.Listen(
        mapsController.onMapChanged, [this](MapType mapType)
        { firstMap.isActive = mapType == MapType::farm && this->mapsController.GetCurrentMapNumber() == tutorialMap; });
    owner.Listen(mapsController.onFirstTimeTown, [this] { OpenFirstTimeTownObject(); });
}

void MyTutorial::StartTutorial()
{
    if (context.stats.GetIsTutorialCompleted())
        return;
    tutorialObjects.Show();
    mapsController.ChangeMap(tutorialMap);
    ContinueTutorial(0, false);
}

void MyTutorial::ContinueTutorial(int i, bool soundOn)
{
    // An index outside the table counts as an empty text and just hides the info box.
    const std::string_view text = i >= 0 && i <= lastStep ? stepTexts[i] : "";
    moveRightObject.Show(i == moveRightStep);
    // On the step that teaches walking right the left button is taken away; any other step brings
    // it back.
    moveLeftButton.area.Show(i != moveRightStep);
    infoObject.Show(!text.empty());
    if (i == townStep)
    {
        context.ui.ChangeGameUIFromTutorialFirst(false);
        // Stays visible through the last step, as only CompleteTutorial hides it.
        townHand.Show();
    }
    firstInfoTextObject.SetText(std::string(text));
    // The button is bound to the current step each time, so a tap continues from what is on
    // screen, even after a line has jumped ahead.
    continueButton.OnTap([this, i] { i == lastStep ? CompleteTutorial() : ContinueTutorial(i + 1, true); });
    if (soundOn)
        context.sound.PlayButtonSound();
}

void MyTutorial::CompleteTutorial()
{
    context.sound.PlayButtonSound();
    context.stats.SetTutorialCompletedToTrue();
    tutorialObjects.Hide();
    context.ui.ChangeGameUIFromTutorialSecond(false);
    townHand.Hide();
    // A skip can come at any step. During the one that hides the left button, the player would
    // otherwise be left without it.
    moveLeftButton.area.Show();
}

void MyTutorial::SkipTutorialRequest()
{
    skipTutorialUI.Open();
}

void MyTutorial::SkipTutorialNo()
{
    skipTutorialUI.Close();
}

void MyTutorial::SkipTutorialYes()
{
    skipTutorialUI.Hide();
    CompleteTutorial();
}

void MyTutorial::OpenFirstTimeTownObject()
{
    firstTimeTownObject.Show();
    firstTimeTownObjectText.SetText("It seems like this is your first time in town.");
    // One button serves both messages: the first tap changes the text and binds the second tap to
    // closing.
    continueFirstTimeTownButton.OnTap([this] { ContinueFirstTimeTown(); });
}

void MyTutorial::ContinueFirstTimeTown()
{
    context.sound.PlayButtonSound();
    firstTimeTownObjectText.SetText("You can find the wise tree at the end of town to teleport!");
    continueFirstTimeTownButton.OnTap([this] { CloseFirstTimeTown(); });
}

void MyTutorial::CloseFirstTimeTown()
{
    firstTimeTownObject.Close();
}

void MyTutorial::Reach(TutorialBuildingTrigger& line, int step)
{
    // The lines outlive the tutorial, and without this they would go on stopping the hero.
    if (context.stats.GetIsTutorialCompleted())
        return;
    // Sets the mark and tests its old value in one go, so only the first crossing shows the step.
    if (!std::exchange(line.hasFired, true))
    {
        moveRightButton.OnPointerUpTutorial();
        ContinueTutorial(step, false);
    }
    // The first crossing has already hidden this hint through ContinueTutorial; here it is hidden
    // on later crossings too.
    if (step == attackStep)
        moveRightObject.Hide();
}
}
