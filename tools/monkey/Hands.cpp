/*
 * Chooses and carries out one random action on the screen. Act turns the seen items into controls,
 * then finishes a pending errand, waits, fumbles or draws a control through Choose, which weighs
 * them by past use. Use decides what to do with the control, by what it is and by chance. State is
 * carried between calls: uses steers later draws, lastUsed lets Encourage take back part of the
 * latest use, and errand names the button to press after a walk. Each path returns a text that
 * describes what was done.
 */
#include "monkey/Hands.h"

#include "monkey/Pick.h"

#include <fmt/core.h>

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace tools
{
namespace
{
constexpr const char* texts[] = {"Rowan",
                                 "Ash",
                                 "welcome",
                                 "WELCOME",
                                 "skins",
                                 "1",
                                 "7",
                                 "250",
                                 "",
                                 " ",
                                 "0",
                                 "-5",
                                 "1e9",
                                 "99999999999999999999",
                                 "<color=red>{0}",
                                 "\u00E9\u202E\U0001F600",
                                 "a/../%00\"\\",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// The buildings, the bosses and the maps' ends all lie to the right, many steps away.
constexpr std::string_view onward = "walkRight";
// Eight uses of walkRight weigh as one use of another control, so walking stays likely for longer.
constexpr double stepsToOneUse = 8;
// A repeated name has a larger share: three of the eight entries lead to the arena.
constexpr const char* buildingButtons[] = {"inventoryButton", "potionsButton", "petsButton",      "arenaButton",
                                           "arenaButton",     "arenaButton",   "mapsTier1Button", "mapsTier1Button"};
constexpr double longestWalk = 22;
// A use that is taken back still counts 0.2, so a control that is encouraged every time slowly
// loses its lead too.
constexpr double refund = 0.8;

bool HasChild(const QQuickItem& item, const auto& matches)
{
    return std::ranges::any_of(item.childItems(), matches);
}

// Drops what lies between the first and the last slash: "list/12/buy" becomes "list/buy".
// "list/12" has one slash and stays whole, as does a name with none.
std::string KindOf(std::string name)
{
    // A number between two slashes is a row. One at the end may be a tab, which is worth telling apart.
    const std::size_t first = name.find('/');
    const std::size_t last = name.rfind('/');
    return first < last ? name.erase(first, last - first) : name;
}
}

std::string Hands::Act(GameRun& run, const std::vector<SeenItem>& seen)
{
    std::vector<Control> controls;
    // A control is a named item that can be touched and has a direct child whose isControl
    // property is true.
    for (const SeenItem& item : seen)
        if (item.touchPoint && !item.name.isEmpty() &&
            HasChild(*item.item, [](const QQuickItem* child) { return child->property("isControl").toBool(); }))
            controls.push_back(
                {item.name.toStdString(), KindOf(item.name.toStdString()), item.touchPoint->toPoint(),
                 item.box.toRect(),
                 HasChild(*item.item, [](const QQuickItem* child) { return child->inherits("QQuickTextInput"); })});

    lastUsed.clear();
    // The errand is emptied as it is read, so it gets one try: if the button cannot be touched
    // now, it is forgotten. An empty errand matches nothing, since unnamed items were left out
    // above.
    const auto wanted = std::ranges::find(controls, std::exchange(errand, {}), &Control::name);
    if (wanted != controls.end())
        return Use(run.Screen(), *wanted, controls);
    // With nothing to use, waiting is the likeliest choice, as the screen may still be changing.
    if (random.Chance(controls.empty() ? 0.7f : 0.03f))
    {
        const float seconds = random.Range(0.5f, 4.0f);
        run.Pass(seconds);
        return fmt::format("wait {:.1f}", seconds);
    }
    // This also keeps an empty list from Choose, which needs at least one control.
    if (controls.empty() || random.Chance(0.08f))
        return Fumble(run.Screen());
    const Control& control = Choose(controls);
    // Counted before the action. An errand's button returns earlier, so it is not counted and
    // Encourage leaves it alone.
    ++uses[lastUsed = control.kind];
    if (control.kind == onward && random.Chance(0.25f))
        return WalkToBuilding(run, control.point);
    return Use(run.Screen(), control, controls);
}

void Hands::Encourage()
{
    // Emptying lastUsed makes sure that one use is refunded once.
    if (!lastUsed.empty())
        uses[std::exchange(lastUsed, {})] -= refund;
}

// Draws by weight, using running sums. The weight falls with the square of the uses and is split
// among the rows of a kind. Each of five rows of a kind used once weighs 1 / (5 * 2 * 2) = 0.05,
// the five together 0.25, against 1 for a single unused button.
const Hands::Control& Hands::Choose(const std::vector<Control>& controls)
{
    std::vector<double> sums;
    double sum = 0;
    for (const Control& control : controls)
    {
        const double used = uses[control.kind] / (control.kind == onward ? stepsToOneUse : 1);
        const auto rows = static_cast<double>(std::ranges::count(controls, control.kind, &Control::kind));
        sums.push_back(sum += isImpartial ? 1 : 1 / (rows * (used + 1) * (used + 1)));
    }
    // Finds the first running sum that is not below the draw, so a control's chance is what it
    // added to the sum.
    return controls.at(std::ranges::lower_bound(sums, sum * random.Value()) - sums.begin());
}

std::string Hands::Use(SteppedWindow& screen, const Control& control, const std::vector<Control>& controls)
{
    if (control.takesText)
    {
        const char* const text = Pick(random, texts);
        screen.Type(control.point, text);
        if (random.Chance(0.3f))
            QTest::keyClick(&screen.Window(), Qt::Key_Return);
        return fmt::format("type {} \"{}\"", control.name, text);
    }
    // walkRight is held whenever it gets here; other controls rarely are.
    if (control.kind == onward || random.Chance(0.04f))
    {
        const float seconds = random.Range(0.5f, 3.0f);
        screen.Hold(control.point, seconds);
        return fmt::format("hold {} {:.1f}", control.name, seconds);
    }
    if (control.name.ends_with("Slider") && random.Chance(0.7f))
    {
        const float share = random.Chance(0.5f) ? 1 : random.Value();
        // The handle is sought a sixteenth of the width from the left. On a slider 160 wide, the
        // drag starts 10 in and a share of 0.5 ends it at 90; a share of 1 runs past the right
        // edge, to the very end.
        const QPoint handle{control.box.left() + control.box.width() / 16, control.point.y()};
        screen.Drag(handle, handle + QPoint(control.box.width(), 0) * share);
        return fmt::format("slide {} to {:.2f}", control.name, share);
    }
    // A slash marks a row or slot, where dragging one thing onto another is worth trying more
    // often. The target may be any control, even the same one.
    const bool isInList = control.name.find('/') != std::string::npos;
    if (random.Chance(isInList ? 0.25f : 0.03f))
    {
        const Control& target = Pick(random, controls);
        const bool byFinger = random.Chance(0.2f);
        byFinger ? screen.Swipe(control.point, target.point) : screen.Drag(control.point, target.point);
        return fmt::format("{} {} {}", byFinger ? "swipe" : "drag", control.name, target.name);
    }
    // Taps within one frame, before the game could answer the first.
    const int hasty = random.Chance(0.12f) ? random.Range(1, 4) : 0;
    // One to three clicks come before the usual tap, so the report speaks of two to four.
    for (int tap = 0; tap < hasty; ++tap)
        QTest::mouseClick(&screen.Window(), Qt::LeftButton, {}, control.point);
    screen.Hold(control.point, 0);
    return fmt::format("tap {}{}", control.name, hasty > 0 ? fmt::format(" {} times", hasty + 1) : "");
}

std::string Hands::WalkToBuilding(GameRun& run, QPoint point)
{
    errand = Pick(random, buildingButtons);
    const app::Core& core = run.game.core;
    // Looked up before walking, so that a wrong name in the list shows at once instead of as a
    // long walk to nowhere.
    const shell::Widget* const button = core.root.Find(errand);
    if (button == nullptr)
        throw std::logic_error("There is no widget " + errand);
    const double end = core.loop.Time() + longestWalk;
    bool hasArrived = false;
    // hasArrived stays true once set, so the answer cannot turn back if the button hides again.
    // After 22 seconds of game time the walk ends without it, and the next Act drops the errand if
    // the button is not there.
    run.Screen().HoldUntil(point,
                           [&] { return hasArrived = hasArrived || button->IsVisible() || core.loop.Time() > end; });
    return "walk " + errand;
}

std::string Hands::Fumble(SteppedWindow& screen)
{
    const QSize size = screen.Window().size();
    // The braces fix the order of the draws, x before y; function arguments in parentheses would
    // leave it to the compiler, and a seed could play differently elsewhere.
    const QPoint from{random.Range(1, size.width()), random.Range(1, size.height())};
    // In four cases of ten both ends are equal, which makes it a tap; otherwise the drag is
    // vertical, as for scrolling.
    const QPoint to = random.Chance(0.4f) ? from : QPoint{from.x(), random.Range(1, size.height())};
    screen.Drag(from, to);
    return fmt::format("drag from {},{} to {},{}", from.x(), from.y(), to.x(), to.y());
}
}
