/*
 * Drives the game through script lines as a player would, and checks the window's drawing on
 * pictures grabbed from it. Tests of whole screens start from InTown, which plays a script up to
 * the town; tests of one element put a small layout of their own into SampleWindow. Time moves
 * only when a test passes it and draws, so steps are repeatable, but work on other threads needs
 * real waiting, and those loops have a limit. Objects that Qt deletes later go only when a test
 * sends the deferred deletions.
 */
#include "drive/Driver.h"
#include "drive/QtWarnings.h"
#include "shell/rewards/RewardTypes.h"
#include "shell/rewards/SkinParts.h"
#include "support/Paths.h"
#include "ui/window/GameWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

#include <QtTest/qtesttouch.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tools
{
namespace
{
TEST(Driver, SplitsWordsAtBlanksOutsideQuotes)
{
    // Inside quotes a blank and a # belong to the word and \" is a plain quote; "" is a word of
    // its own, though empty. The bare # drops the rest of the line.
    EXPECT_THAT(SplitWords(R"(  type  name "a \"b\" #c" "" # comment)"),
                testing::ElementsAre("type", "name", "a \"b\" #c", ""));
    // A quote that is never closed is an error, not a word up to the end of the line.
    EXPECT_ANY_THROW(SplitWords("tap \"open"));
}

TEST(Driver, RefusesWhatAPlayerCouldNotDo)
{
    const test::TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path()});
    // Gives the answer's error text, or an empty string when the command succeeded.
    const auto error = [&driver](const char* line) { return driver.Execute(line, "").value("error", ""); };
    // Throws for a name that is not listed, so that a missing item is not mistaken for one that is
    // merely not tappable.
    const auto isTappable = [&driver](const char* name)
    {
        const auto answer = driver.Execute("look", "");
        for (const auto& item : answer.at("items"))
            if (item.at("name") == name)
                return item.at("tappable").get<bool>();
        throw std::runtime_error("not listed");
    };

    // Opens the sheet that the following lines refer to, so it has to come first.
    EXPECT_EQ(error("kit"), "");
    EXPECT_EQ(error("tap"), "usage: tap X");
    EXPECT_EQ(error("wait -1"), "\"-1\" is not a usable number");
    EXPECT_EQ(error("tap yes"), "\"yes\" is not on the screen");
    EXPECT_EQ(error("tap bar"), "\"bar\" cannot be tapped");
    EXPECT_EQ(error("expect <color"), "no text contains \"<color\"");

    EXPECT_TRUE(isTappable("colors/0"));
    EXPECT_EQ(error("tap close"), "");
    // Once the sheet is closed its items are still listed but no longer tappable, and "yes", which
    // was not on the screen before, can now be tapped.
    EXPECT_FALSE(isTappable("colors/0"));
    EXPECT_TRUE(isTappable("yes"));
    EXPECT_EQ(error("tap lightblue"), "\"lightblue\" cannot be tapped");
}

/// A driver whose player stands in the town.
struct InTown
{
    // A constructor cannot use ASSERT, so the result is kept and each test asserts it first.
    InTown() : isThere(Succeeds("include steps/town.drive")) {}

    bool Succeeds(const char* line)
    {
        // The folder given here is where the included steps/town.drive is looked up.
        return driver.Execute(line, test::SourcePath("tests/scenarios")).at("ok").get<bool>();
    }

    test::TemporaryFolder folder;
    Driver driver{{.dataFolder = folder.Path()}};
    // Declared last: its initializer already runs commands on the driver, which in turn needs the
    // folder.
    bool isThere;
};

TEST(Window, AScreenBuiltOverSeveralFramesEndsUpTheSame)
{
    // Lists of many items; and landscape previews and figures, whose layers and parts are new pictures.
    const std::vector<std::vector<const char*>> screens = {
        {"tap skillsButton", "expect \"Burning Sword\""},
        {"hold walkRight 19.6", "tap mapsTier1Button", "until mapList/0/enter 1"},
    };
    // Each screen is built twice, each time in a new town: first in one go, as the reference, then
    // spread over frames.
    for (const auto& lines : screens)
    {
        std::vector<QImage> pictures;
        for (const bool spreadsWork : {false, true})
        {
            InTown town;
            ASSERT_TRUE(town.isThere);
            SteppedWindow& screen = town.driver.Run().Screen();
            screen.Window().spreadsWork = spreadsWork;
            for (const char* line : lines)
                ASSERT_TRUE(town.Succeeds(line)) << line;
            // Both runs pass the same second of game time in the same 100 steps, so that
            // animations stand at the same point when the pictures are taken.
            for (int frame = 0; frame < 100; ++frame)
            {
                town.driver.Run().Pass(0.01);
                screen.Draw();
            }
            // Only x from 100 to 1179 and y from 100 to 639 are compared, which leaves out what
            // lies along the window's edges.
            const auto picture = [&screen] { return screen.Window().grabWindow().copy(100, 100, 1080, 540); };
            pictures.push_back(picture());
            // Drawings drawn aside take their own time, however the game's time goes: it stands still meanwhile.
            QElapsedTimer waited;
            waited.start();
            // Real time passes here, but no game time. The loop ends when the pictures agree or
            // after 20 seconds, and a difference that lasts then fails the comparison below.
            while (spreadsWork && pictures.back() != pictures.front() && waited.elapsed() < 20'000)
            {
                QThread::msleep(20);
                QCoreApplication::sendPostedEvents();
                screen.Draw();
                pictures.back() = picture();
            }
        }
        EXPECT_EQ(pictures.front(), pictures.back()) << lines.front();
    }
}

TEST(Window, TheWorldStandsStillOnlyBehindAPanelThatHidesNearlyAllOfIt)
{
    InTown town;
    ASSERT_TRUE(town.isThere);
    const auto& window = static_cast<const ui::ArtWindow&>(town.driver.Run().Screen().Window());
    // Each command waits until the screen has settled, the panel's entrance included.
    for (const auto& [line, isCovered] : std::vector<std::pair<const char*, bool>>{{"walk inventoryButton", false},
                                                                                   {"tap inventoryButton", true},
                                                                                   {"tap inventoryClose", false},
                                                                                   {"tap autoHuntButton", false},
                                                                                   {"until autoHuntSwitch 1", false}})
    {
        ASSERT_TRUE(town.Succeeds(line)) << line;
        // The inventory covers the world only while it is open. The auto-hunt panel leaves enough
        // of the world in sight that it must keep moving, even after its switch has appeared.
        EXPECT_EQ(window.IsWorldCovered(), isCovered) << line;
    }
}

TEST(Window, KeepsTheViewsOfAnUnloadedScreenThroughTheScriptsCollections)
{
    InTown town;
    ASSERT_TRUE(town.isThere);
    for (const char* line :
         {"walk inventoryButton", "tap inventoryButton", "tap inventoryTabs/6", "tap inventoryClose"})
        ASSERT_TRUE(town.Succeeds(line)) << line;
    shell::Widget* const tab = town.driver.Run().game.core.root.Find("inventoryTabs/6");
    ASSERT_NE(tab, nullptr);
    // A QPointer does not keep its object alive and turns null when it is deleted, so it shows
    // whether the very same view is still there.
    const QPointer<QObject> view = static_cast<QObject*>(tab->view.get());
    ASSERT_NE(view, nullptr);

    // The screen is unloaded, and nothing of the script holds the tab's view any more.
    town.driver.Run().Pass(4);
    auto& window = static_cast<ui::ArtWindow&>(town.driver.Run().Screen().Window());
    // The QML engine deletes what it collects through deferred deletion, so each collection is
    // followed by delivering those events. The second round catches what only the first one set
    // free.
    for (int collection = 0; collection < 2; ++collection)
    {
        window.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(view, tab->view.get());
    // Going to another tab and back makes the screen use the kept view again.
    for (const char* line : {"tap inventoryButton", "tap inventoryTabs/0", "tap inventoryTabs/6"})
        EXPECT_TRUE(town.Succeeds(line)) << line;
    EXPECT_TRUE(tab->GetState().isSelected);
}

TEST(Window, NothingOfAListIsPaintedOutsideIt)
{
    InTown town;
    ASSERT_TRUE(town.isThere);
    // The framed icon of the row below the last one shown lies just under the list.
    ASSERT_TRUE(town.Succeeds("hold walkRight 2"));
    ASSERT_TRUE(town.Succeeds("tap booksButton"));
    SteppedWindow& screen = town.driver.Run().Screen();
    // The box is in the window's own coordinates, so it can be used directly on the grabbed
    // picture.
    const QRect list = screen.Find("bookRows").box.toRect();
    const QImage picture = screen.Window().grabWindow();
    // Under the list lies the panel's plain edge, of one colour along each line.
    for (int y = list.bottom() + 2; y < list.bottom() + 20; ++y)
        for (int x = list.left() + 20; x < list.left() + 200; ++x)
            ASSERT_EQ(picture.pixel(x, y), picture.pixel(list.left() + 20, y)) << x << ", " << y;
}

/// A game window that shows a layout of the test's own: `body` inside a Group that has `window` and an int `step`.
struct SampleWindow
{
    /// `panels` are hidden widgets under the root, made before the layout.
    explicit SampleWindow(const QString& body, const std::vector<std::string>& panels = {})
        : panels(MakePanels(root, panels)),
          layout(Write(folder.Path() / "Sample.qml",
                       "import QtQuick\nimport Tomewalker\nGroup {\n id: root\n required property ArtWindow window\n"
                       " property int step\n" +
                           body + "}\n")),
          screen(std::make_unique<ui::GameWindow>(run.game.core.stage, root, QSize(1280, 720), layout),
                 [this](double seconds) { run.Pass(seconds); })
    {
    }

    // The file closes on return, which puts its text on disk before a window loads it from the
    // returned address.
    static QUrl Write(const std::filesystem::path& path, const QString& text)
    {
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            throw std::runtime_error("The layout could not be written.");
        return QUrl::fromLocalFile(file.fileName());
    }

    // The sample's Group, whose `step` the tests set to move the layout's bindings on.
    QQuickItem& Root() { return *screen.Window().rootObject(); }

    static std::vector<std::unique_ptr<shell::Panel>> MakePanels(shell::Widget& root,
                                                                 const std::vector<std::string>& names)
    {
        std::vector<std::unique_ptr<shell::Panel>> made;
        for (const std::string& name : names)
            made.push_back(std::make_unique<shell::Panel>(root, name, shell::Initially::Hidden));
        return made;
    }

    // The order of these members matters. The layout file goes into the folder and the panels hang
    // under root, and the screen, which uses all of them, is made last and therefore destroyed
    // first.
    test::TemporaryFolder folder;
    SteppedAnimations animations;
    Network network{folder.Path(), ""};
    GameRun run{{.dataFolder = folder.Path()}, animations, network};
    shell::Widget root;
    std::vector<std::unique_ptr<shell::Panel>> panels;
    QUrl layout;
    SteppedWindow screen;
};

TEST(Window, AGroupPaintsWhatItHoldsAsItsItemsWouldPaintThemselves)
{
    // In order, under a clip, moved by a fraction of a pixel, faded, scaled and turned; then after changes around the
    // pictures, and after changes of the pictures themselves.
    const QString items = R"(
        Plate { width: 220; height: 130; color: "#3F9BEF" }
        Picture { x: root.step > 0 ? 160 : 180; y: 90; size: 64; source: "icons/coin"; z: -1 }
        Item {
            x: 20.4; y: 10; width: root.step > 0 ? 60 : 90; height: 40; clip: true
            Plate { x: -10; width: 150; height: 60; color: "#E8802E"; radius: 10 }
        }
        Label { x: 30; y: 60; text: root.step > 1 ? "Changed" : "Group"; size: 28; baseColor: "white" }
        Picture { x: 120; y: 40; size: 64; source: "icons/star"; opacity: 0.6; visible: root.step < 2 }
        Item {
            x: 150; y: 150; scale: 0.8; rotation: root.step > 0 ? 30 : 0
            Picture { size: 60; source: "icons/gem" }
        }
    )";
    // Both %1 are replaced by the same items, so the plain Item on the left and the SpriteGroup on
    // the right, 320 pixels further, hold identical content.
    SampleWindow sample(QString(" Item { width: 320; height: 240; %1 }\n"
                                " SpriteGroup { x: 320; width: 320; height: 240; %1 }\n")
                            .arg(items));
    SteppedWindow& screen = sample.screen;
    for (const int step : {0, 1, 2})
    {
        // The bindings on `step` change both halves together: step 1 moves and resizes things
        // around the pictures, step 2 changes a text and hides a picture.
        sample.Root().setProperty("step", step);
        screen.Draw();
        const QImage picture = screen.Window().grabWindow().convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
            {
                const QRgb alone = picture.pixel(x, y);
                const QRgb grouped = picture.pixel(x + 320, y);
                const int difference =
                    std::max({std::abs(qRed(alone) - qRed(grouped)), std::abs(qGreen(alone) - qGreen(grouped)),
                              std::abs(qBlue(alone) - qBlue(grouped))});
                // The group turns a picture itself, which may put its edges a few levels apart.
                differing += difference > 24 ? 1 : 0;
            }
        // Fewer than 40 of the 76,800 compared pixels may be off by more than 24 levels in some
        // channel.
        EXPECT_LT(differing, 40) << "step " << step;
    }
}

TEST(Window, AFrameShowsTheSkinThatItsPartsHoldNow)
{
    // The second frame is given the skin once it has its pieces.
    SampleWindow sample(R"(
        Frame { width: 104; height: 104; stars: 3; skin: root.step > 0 ? root.at("cell/skinParts") : null }
        Frame { x: 120; width: 104; height: 104; stars: 3; skin: root.step > 1 ? root.at("cell/skinParts") : null }
    )",
                        {"cell"});
    // Made while `step` is still 0, when both frames have no skin; they look up cell/skinParts
    // only from step 1 and step 2 on.
    shell::SkinParts parts(*sample.panels.at(0));
    // Draws once and cuts out one frame; the second starts 120 pixels to the right of the first.
    const auto shown = [&](int frame)
    {
        sample.screen.Draw();
        return sample.screen.Window()
            .grabWindow()
            .copy(frame * 120, 0, 104, 104)
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage empty = shown(0);
    sample.Root().setProperty("step", 1);
    // A skin that has no pieces yet must look like no skin.
    EXPECT_EQ(shown(0), empty);

    // The first frame is already bound to the parts and has to notice the pieces arriving.
    parts.ApplySkinIcons(shell::GetRewardSkin(shell::RewardTypes::skin1));
    const QImage first = shown(0);
    EXPECT_NE(first, empty);
    // The second frame meets parts that are already dressed and must come out the same as the
    // first, which saw them change.
    sample.Root().setProperty("step", 2);
    EXPECT_EQ(shown(1), first);
    // Another skin has as many pieces: only their pictures change.
    parts.ApplySkinIcons(shell::GetRewardSkin(shell::RewardTypes::skin2));
    const QImage second = shown(0);
    EXPECT_NE(second, first);
    EXPECT_NE(second, empty);
    EXPECT_EQ(shown(1), second);
    // Taking the skin off must clear both frames, and putting the first one on again must bring
    // back the same picture, with nothing left of the second.
    parts.ApplySkinIcons(nullptr);
    EXPECT_EQ(shown(0), empty);
    EXPECT_EQ(shown(1), empty);
    parts.ApplySkinIcons(shell::GetRewardSkin(shell::RewardTypes::skin1));
    EXPECT_EQ(shown(0), first);
}

TEST(Window, ASoftDrawingWithLessDetailCoversTheSameBox)
{
    SampleWindow sample(R"(
        Picture { size: 128; source: "ui/rays" }
        Picture { x: 160; size: 128; source: "ui/rays"; detail: 0.5 }
    )");
    sample.screen.Draw();
    const QImage picture = sample.screen.Window().grabWindow().convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    // Compares the brightness of each pixel with its counterpart 160 pixels to the right. At most
    // 326 of the 16,384 pixels, about two in a hundred, may be more than 40 levels apart.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            differing += std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x + 160, y))) > 40 ? 1 : 0;
    // Scaled up, only the rays' edges soften.
    EXPECT_LT(differing, 128 * 128 / 50);
}

TEST(Window, ShowsAScreenBuiltOverSeveralFramesInTheFrameAfterItsLast)
{
    const test::TemporaryFolder screens;
    // The LazyScreens below get this address without its last four characters, the ".qml" ending.
    const QUrl inner =
        SampleWindow::Write(screens.Path() / "Inner.qml", "import QtQuick\nItem { required property var widget }\n");
    SampleWindow sample(QString(R"(
        LazyScreen { objectName: "first"; widget: root.at("first"); layout: "%1" }
        Loader {
            objectName: "holder"
            sourceComponent: LazyScreen { objectName: "second"; widget: root.at("second"); layout: "%1" }
        }
    )")
                            .arg(inner.toString().chopped(4)),
                        {"first", "second"});
    SteppedWindow& screen = sample.screen;
    static_cast<ui::ArtWindow&>(screen.Window()).spreadsWork = true;
    screen.Draw();
    WatchQtWarnings();
    // Discards whatever has been reported so far, so that the last check sees only warnings from
    // this test's steps.
    TakeQtWarning();
    // Shows the screen's widget and draws frames until its loader is ready, and says whether it showed meanwhile.
    const auto build = [&](int panel, const char* name)
    {
        sample.panels.at(panel)->Show();
        auto* const loader = sample.Root().findChild<QQuickItem*>(name);
        bool hasShown = false;
        // Status 1 is a Loader's Ready. A failed load never reaches it and ends in the exception
        // after about 100 frames.
        for (int frame = 0; loader->property("status").toInt() != 1; ++frame)
        {
            if (frame > 100)
                throw std::runtime_error("The screen was not built.");
            // The file is read on the loader's own thread, which posts what it has read.
            QThread::msleep(2);
            QCoreApplication::sendPostedEvents();
            screen.Draw();
            // Looked at after every draw, so even one frame that showed the screen too early is
            // remembered.
            hasShown = hasShown || loader->isVisible();
        }
        return std::pair(loader, hasShown);
    };

    const auto [built, hasShown] = build(0, "first");
    EXPECT_FALSE(hasShown);
    // The loader was ready but hidden after the last building frame; exactly one more draw has to
    // reveal it.
    screen.Draw();
    EXPECT_TRUE(built->isVisible());

    // A screen whose loader goes before it could show is passed over.
    const QPointer<QQuickItem> going = build(1, "second").first;
    sample.Root().findChild<QObject*>("holder")->setProperty("active", false);
    // Switching the holder off only schedules the deletion of its item. Without this the loader
    // would still exist at the next draw, and the case would not be tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(going.isNull());
    screen.Draw();
    // Touching the loader that is gone could surface as a Qt warning, so there must be none.
    EXPECT_EQ(TakeQtWarning(), "");
}

TEST(Window, TakesAnUnloadedScreenApartOverSeveralFrames)
{
    // Rows of a view, copies of a repeater and many plain items, some of them painted by a group.
    QString plain;
    // Makes 3000 items, far more than the rows and copies beside them.
    for (int i = 0; i < 1500; ++i)
        plain += "Item { Item {} }\n";
    SampleWindow sample(QString(R"(
        Loader {
            objectName: "loader"
            sourceComponent: Group {
                width: 1280; height: 720
                GridView {
                    width: 600; height: 400; cellWidth: 100; cellHeight: 100; model: 24
                    delegate: Plate {
                        required property int index
                        width: 90; height: 90; color: "#3F9BEF"
                        Picture { size: 40; source: "icons/coin"; visible: parent.index >= 0 }
                    }
                }
                Column { Repeater { model: 30; Label { required property int index; text: "Row " + index } } }
                SpriteGroup {
                    width: 400; height: 400
                    Repeater { model: 20; Plate { width: 30; height: 30; color: "#E8802E" } }
                }
                Item { %1 }
            }
        }
    )")
                            .arg(plain));
    SteppedWindow& screen = sample.screen;
    auto& window = static_cast<ui::ArtWindow&>(screen.Window());
    window.spreadsWork = true;
    screen.Draw();
    QObject* const loader = sample.Root().findChild<QObject*>("loader");
    const QPointer<QQuickItem> built = loader->property("item").value<QQuickItem*>();
    ASSERT_NE(built, nullptr);
    // Each pointer turns null when its item is deleted, so counting the others tells how much of
    // the screen still stands.
    std::vector<QPointer<QQuickItem>> items;
    for (QQuickItem* item : built->findChildren<QQuickItem*>())
        items.emplace_back(item);
    const auto standing = [&items]
    { return std::ranges::count_if(items, [](const auto& item) { return !item.isNull(); }); };
    const auto unload = [&]
    {
        // Comes before the loader is switched off, while the loader still gives access to the
        // item. The window then keeps the item and takes it apart itself.
        window.dismantle(loader->property("item").value<QQuickItem*>());
        loader->setProperty("active", false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    unload();
    // The deferred deletions have been sent, yet the screen must still stand, since its parts are
    // to go bit by bit.
    ASSERT_NE(built, nullptr);
    int frames = 0;
    for (auto before = standing(); built != nullptr; ++frames)
    {
        ASSERT_LT(frames, 1000);
        screen.Draw();
        // Every frame has to make progress: fewer items than before, or the whole screen gone.
        EXPECT_TRUE(standing() < before || built == nullptr) << "nothing was deleted in frame " << frames;
        before = standing();
    }
    // Deleting everything in the first frame or two would not count as spreading the work.
    EXPECT_GT(frames, 2);

    // The window can go while a screen still stands: its loader still holds it, and both go together.
    loader->setProperty("active", true);
    // Leaves a screen half taken apart when the test ends. Destroying the sample in that state,
    // without a crash, is what is checked.
    unload();
    screen.Draw();
}

TEST(Window, AnswersARealFingerAtEverySize)
{
    SteppedAnimations animations;
    QPointingDevice* const touchScreen = QTest::createTouchDevice();
    // A 4:3, a 21:9 and a 16:9 screen, the last with many more pixels, so that both the layout's
    // shape and its scale vary.
    for (const QSize size : {QSize(1024, 768), QSize(1680, 720), QSize(2560, 1440)})
    {
        const test::TemporaryFolder folder;
        Network network(folder.Path(), "");
        GameRun run({.dataFolder = folder.Path(), .size = size}, animations, network);
        run.ShowKitSheet();
        SteppedWindow& screen = run.Screen();

        const QPoint point = screen.Reach("purple");
        // Each touch sequence is a temporary that sends its event when it is destroyed, so press
        // and release reach the window one after the other.
        QTest::touchEvent(&screen.Window(), touchScreen).press(0, point);
        QTest::touchEvent(&screen.Window(), touchScreen).release(0, point);
        EXPECT_EQ(screen.Find("status").text.toStdString(), "Tapped purple");
        // The close button is 84 layout units wide; on the screen that is multiplied by the
        // window's scale, give or take a pixel.
        EXPECT_NEAR(screen.Find("close").box.width(), 84 * screen.Window().LayoutScale(), 1);
    }
}
}
}
