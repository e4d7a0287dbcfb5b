/*
 * Checks the artwork and the code that paints it, mostly by drawing the same thing in two ways and
 * comparing the pixels. Work done aside is held against work done at once, and the sprite and fill
 * routines against plain QPainter. Other tests go through the content folders and the sources, so
 * that a drawing that is missing or blank fails by name. The Drawing fixture shares one content,
 * artwork, crew and stage within a test; where a test needs a cold cache it makes a second artwork
 * or painter.
 */
#include "platform/ResourceContent.h"
#include "support/Paths.h"
#include "support/ReadFile.h"
#include "ui/art/Blit.h"
#include "ui/art/CacheKey.h"
#include "ui/art/Crew.h"
#include "ui/art/Lettering.h"
#include "ui/art/StagePainter.h"

#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <gmock/gmock.h>
#include <sched.h>
#include <thread>

namespace ui
{
namespace
{
// Reads the buffer as whole 32-bit pixels, so the image must have a 32-bit format. Rows of such an
// image need no padding, so the buffer holds exactly width times height pixels.
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& matches)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return static_cast<int>(std::ranges::count_if(pixels, matches));
}

bool IsBlank(const QImage& image)
{
    return CountPixels(image, [](QRgb pixel) { return qAlpha(pixel) > 0; }) == 0;
}

// The members keep their order because artwork and stage are both built on content, which
// therefore has to come first.
struct Drawing : testing::Test
{
    Drawing() { LoadFont(content); }

    /// The names of the files below a folder, without that folder and their endings.
    std::vector<std::string> Names(const std::string& folder) const
    {
        std::vector<std::string> names = content.List(folder);
        // With the folder "art", "art/icons/coin.svg" has its last dot at 14, so 10 characters are
        // taken from index 4: "icons/coin". Subfolders stay in the name.
        for (std::string& name : names)
            name = name.substr(folder.size() + 1, name.rfind('.') - folder.size() - 1);
        // An empty list would let the loops over it pass without having checked anything.
        EXPECT_FALSE(names.empty()) << folder;
        return names;
    }

    platform::ResourceContent content;
    Artwork artwork{content};
    Crew crew{helpersForPainting};
    engine::Loop loop;
    engine::Stage stage{loop, content};
};

TEST_F(Drawing, EveryDrawingShowsSomethingAndUsesOnlyWhatQtDraws)
{
    for (const std::string& name : Names("art"))
    {
        // Drawn into a box of one size, whatever the drawing's own proportions are; a single pixel
        // that is not fully transparent is enough to pass.
        EXPECT_FALSE(IsBlank(artwork.Fitted(name, {96, 96}))) << name;
        for (const char* element : {"<clipPath", "<mask", "<filter", "<pattern", "<symbol", "<text"})
            EXPECT_EQ(content.Read("art/" + name + ".svg").find(element), std::string_view::npos) << name << element;
    }
}

TEST_F(Drawing, EveryPartOfEverySkeletonAndEveryEffectIsThere)
{
    for (const std::string& name : Names("skeletons"))
    {
        // The listing goes into subfolders, so files in skeletons/plans arrive here as "plans/..."
        // and are passed over.
        if (name.starts_with("plans/"))
            continue;
        // A skin may leave a slot without art. The empty name is accepted before Render is asked
        // for it.
        for (const auto& [skinName, skin] : stage.library.GetSkeleton(name).skins)
            for (const auto& [slot, art] : skin.parts)
                EXPECT_TRUE(art.empty() || !IsBlank(artwork.Render(art, 0.5).image)) << name << ": " << art;
    }
    for (const std::string& name : Names("effects"))
        EXPECT_GT(stage.library.GetEffect(name).Duration(), 0) << name;
}

TEST_F(Drawing, EveryDrawingThatTheSourcesNameExists)
{
    // Matches only a complete quoted name. "icons/coin" gives icons/coin as the first capture,
    // while "icons/coin-", a beginning that code completes with a number, ends in a hyphen and is
    // not matched.
    const QRegularExpression named(R"re("((icons|gear|props|particles|ui)/[a-z0-9-]*[a-z0-9])")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::SourcePath("src")))
    {
        if (!file.is_regular_file())
            continue;
        for (const auto& match : named.globalMatch(QString::fromStdString(test::ReadFile(file.path()))))
        {
            // The name of a numbered family stands for its first member.
            const std::string art = "art/" + match.captured(1).toStdString();
            EXPECT_TRUE(content.Find(art + ".svg") || content.Find(art + "-1.svg")) << file.path() << ": " << art;
        }
    }
}

TEST_F(Drawing, EveryLandscapeHasGroundAcrossTheWidestScreenWhereverTheCameraIs)
{
    // Drawing at a quarter of the size keeps the many combinations cheap: the 1680 by 720 screen
    // becomes 420 by 180 pixels.
    constexpr double ratio = 0.25;
    for (const std::string& name : Names("landscapes"))
        for (const std::string& mood : engine::Landscape::MoodNames(content, name))
        {
            stage.SetBackdrop({name, mood});
            StagePainter stagePainter(artwork, stage);
            for (const float x : {-40.0f, 20.0f, 137.3f, 10000.0f})
            {
                stage.camera.position.x = x;
                Sprites sprites = stagePainter.Frame(1680, ratio, true);
                // Left in, it could fill the strip examined below and hide a gap in the ground.
                sprites.erase(sprites.begin()); // The sky.
                QImage image = TransparentImage(QSize(1680, 720) * ratio);
                QPainter painter(&image);
                painter.scale(ratio, ratio);
                Paint(painter, sprites, crew);
                // Rows 150 to 179 of the small picture, which are rows 600 to 719 of the full
                // screen.
                const QImage ground = image.copy(0, 150, image.width(), 30);
                // A pixel counts as a gap when its alpha is below 200, so slightly translucent
                // ground still passes.
                EXPECT_EQ(CountPixels(ground, [](QRgb pixel) { return qAlpha(pixel) < 200; }), 0)
                    << name << ' ' << mood << " at " << x;
            }
        }
}

TEST_F(Drawing, TheStageDrawsOnlyWhatTheCameraSees)
{
    engine::Body body;
    // The figure and the prop are not used by name again. They are drawn because they were made on
    // this stage, and they follow the body they share.
    const engine::Figure figure(stage, body, engine::Layer::Enemies, {"enemies/slime"});
    const engine::Prop prop(stage, body, engine::Layer::Buildings, "props/checkpoint");
    StagePainter painter(artwork, stage);
    EXPECT_GT(painter.Frame(1280, 1, true).size(), 2);
    // Moving the one body takes both out of view, and as no backdrop was set, no sprite at all may
    // remain.
    body.position.x = 20;
    EXPECT_EQ(painter.Frame(1280, 1, true).size(), 0);
}

TEST_F(Drawing, TheStageDrawsNewFiguresAndPropsAsideAndShowsThemAsTheyWouldBe)
{
    engine::Body body;
    const engine::Figure figure(stage, body, engine::Layer::Enemies, {"enemies/slime"});
    const engine::Prop prop(stage, body, engine::Layer::Buildings, "props/wise-tree");
    // This painter is a temporary, so the one below starts with nothing drawn, although both use
    // the same artwork.
    const Sprites drawnAtOnce = StagePainter(artwork, stage).Frame(1280, 1, true);

    StagePainter painter(artwork, stage);
    // The last argument asks for new pictures to be drawn aside. The first frame then has nothing
    // to show and says so through HasLeftOut.
    EXPECT_TRUE(painter.Frame(1280, 1, true, true).empty());
    EXPECT_TRUE(painter.HasLeftOut());
    Sprites drawnAside;
    // At most 500 waits of 10 ms, about five seconds, so a picture that never arrives fails the
    // expectation below instead of hanging the run.
    for (int frame = 0; frame < 500 && painter.HasLeftOut(); ++frame)
    {
        QThread::msleep(10);
        drawnAside = painter.Frame(1280, 1, true, true);
    }
    EXPECT_FALSE(painter.HasLeftOut());
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(drawnAside.size(), drawnAtOnce.size());
    for (std::size_t i = 0; i < drawnAside.size(); ++i)
    {
        EXPECT_EQ(drawnAside[i].raster.image, drawnAtOnce[i].raster.image) << i;
        EXPECT_EQ(drawnAside[i].transform, drawnAtOnce[i].transform) << i;
    }
}

TEST_F(Drawing, APartDrawnAsideComesOutAsOneDrawnAtOnceInEveryVariant)
{
    const engine::Palette palette{{"#FFD23F", "#FFB3D4"}, {"#EB9E2A", "#E87FB4"}};
    // Unchanged, recoloured, multiplied by a colour, and recoloured but white: the last one sets
    // two options at once, to show that they combine alike on both paths.
    const FigurePainter::Variant variants[] = {
        {}, {.palette = &palette}, {.multiply = {0x8090A0}}, {.palette = &palette, .isWhite = true}};
    for (const FigurePainter::Variant& variant : variants)
    {
        // Two painters, so that the one asked aside cannot simply hand out what the other has
        // already drawn.
        FigurePainter atOnce(artwork);
        FigurePainter aside(artwork);
        // Returns null for as long as the picture is not ready, and the same request is repeated
        // until it is.
        const Raster* drawn = aside.GetAside("enemies/slime#body", 1.5, variant);
        for (int attempt = 0; attempt < 500 && drawn == nullptr; ++attempt)
        {
            QThread::msleep(10);
            drawn = aside.GetAside("enemies/slime#body", 1.5, variant);
        }
        ASSERT_NE(drawn, nullptr);
        const Raster& expected = atOnce.Get("enemies/slime#body", 1.5, variant);
        EXPECT_EQ(drawn->image, expected.image) << variant.multiply.rgb << ' ' << variant.isWhite;
        EXPECT_EQ(drawn->bounds, expected.bounds);
    }
}

TEST_F(Drawing, AFittedDrawingDrawnAsideComesOutAsOneDrawnAtOnce)
{
    // A separate Artwork draws the reference. Drawn by the fixture's own, it would already be kept
    // there, and the first request aside could not come back empty.
    const QImage atOnce = Artwork(content).Fitted("props/wise-tree", {300, 200});
    std::optional<QImage> aside = artwork.FittedAside("props/wise-tree", {300, 200});
    EXPECT_FALSE(aside);
    for (int attempt = 0; attempt < 500 && !aside; ++attempt)
    {
        QThread::msleep(10);
        aside = artwork.FittedAside("props/wise-tree", {300, 200});
    }
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, atOnce);
    // Then it is kept, as a drawing drawn at once is.
    EXPECT_TRUE(artwork.FittedAside("props/wise-tree", {300, 200}));
}

TEST_F(Drawing, ExtentsFoundAsideAreThoseFoundAtOnce)
{
    // A part, and a whole drawing, whose extent is its view box.
    for (const char* art : {"enemies/slime#body", "props/wise-tree"})
    {
        // Measured by an Artwork of its own, so that the fixture's has not met this drawing when
        // it is asked aside.
        const QRectF atOnce = Artwork(content).Bounds(art);
        ASSERT_FALSE(atOnce.isEmpty()) << art;
        std::optional<QRectF> aside = artwork.BoundsAside(art);
        EXPECT_FALSE(aside) << art;
        for (int attempt = 0; attempt < 500 && !aside; ++attempt)
        {
            QThread::msleep(10);
            aside = artwork.BoundsAside(art);
        }
        ASSERT_TRUE(aside) << art;
        EXPECT_EQ(*aside, atOnce) << art;
        // Asking the same artwork directly must not give another extent than the one it found
        // aside.
        EXPECT_EQ(artwork.Bounds(art), atOnce) << art;
    }
}

TEST_F(Drawing, SpritesComeOutAsQPainterDrawsThemAndStayInsideTheClip)
{
    const Raster raster = artwork.Render("enemies/slime#body", 1.5);
    // Copied beneath the blended sprite and over it, as the backdrop's layers are.
    QImage beneath(400, 300, QImage::Format_ARGB32_Premultiplied);
    // The painter is a temporary and has finished with the image by the end of this statement.
    QPainter(&beneath).fillRect(beneath.rect(), QLinearGradient(0, 0, 0, 300));
    QImage over(60, 40, QImage::Format_ARGB32_Premultiplied);
    // The value is stored as a premultiplied pixel, in which no channel may exceed the alpha; here
    // the largest, 0x80, stays below 0xC0.
    over.fill(0xC0802040);
    // A sprite with no transform and full opacity, as large as its image, so that a plain
    // drawImage at the same point is its counterpart.
    const auto copied = [](const QImage& image, QPointF at) {
        return Sprite{{image, {at, QSizeF(image.size())}}, {}, 1, false};
    };

    // In turn: a shift by fractions of a pixel, a turn with one axis mirrored, both axes mirrored,
    // a height squeezed to practically nothing, and a large one. Each is drawn with and without
    // copied layers around it.
    for (const QTransform& transform :
         {QTransform::fromTranslate(70.3, 110.6), QTransform::fromTranslate(20, 40).rotate(130).scale(-1.4, 0.7),
          QTransform::fromTranslate(130, 120).scale(-1.3, -0.8), QTransform::fromTranslate(80, 80).scale(1, 1e-9),
          // Large enough for the crew to share out its rows.
          QTransform::fromTranslate(200, 260).rotate(8).scale(3.1, 2.9)})
        for (const bool hasCopies : {false, true})
        {
            std::array<QImage, 2> images;
            for (QImage& image : images)
            {
                image = QImage(400, 300, QImage::Format_RGB32);
                image.fill(0xFF406080);
                QPainter painter(&image);
                // Two rectangles that meet at y = 165 but differ in their left and right ends.
                // Both pictures get the same clip over the same ground, so paint that spills past
                // it, for instance above y = 5, shows up as a difference.
                painter.setClipRegion(QRegion(3, 5, 300, 160) + QRegion(40, 165, 350, 131));
                // The first picture is painted by the code under test, the second by QPainter as
                // the reference.
                if (&image == &images.front())
                {
                    Sprites sprites{{raster, transform, 0.8f}};
                    if (hasCopies)
                    {
                        sprites.insert(sprites.begin(), copied(beneath, {}));
                        sprites.push_back(copied(over, {20, 10}));
                    }
                    Paint(painter, sprites, crew);
                    continue;
                }
                if (hasCopies)
                    painter.drawImage(0, 0, beneath);
                // The transform and the opacity belong to the blended sprite alone; without the
                // restore they would also apply to the layer drawn over it.
                painter.save();
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setOpacity(0.8);
                painter.setTransform(transform);
                painter.drawImage(raster.bounds, raster.image);
                painter.restore();
                if (hasCopies)
                    painter.drawImage(20, 10, over);
            }
            QPainter painter(&images.front());
            // Leaves the absolute difference of each channel in the first picture, so equal pixels
            // turn black.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.drawImage(0, 0, images.back());
            // Rounding may put the two ways of blending a few levels apart; a channel more than 8
            // levels off counts as wrong.
            const auto differs = [](QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 8; };
            EXPECT_EQ(CountPixels(images.front(), differs), 0) << hasCopies;
        }
}

TEST(FillOver, LaysAColourOverThePixelsInsideTheClipAsQPainterDoes)
{
    // A width of 203 is no multiple of eight: a full row is 25 groups of eight and three pixels
    // over.
    QImage ground(203, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter(&ground).fillRect(ground.rect(), QLinearGradient(0, 0, 203, 0));
    // Without the blitter there would be nothing of its own to compare with QPainter.
    if (!CanBlitOn(ground))
        GTEST_SKIP() << "QPainter fills on this processor";
    // Rows of every length around the eight pixels done at once, and one that runs off the image.
    const QRegion clip = QRegion(0, 0, 203, 10) + QRegion(5, 12, 13, 7) + QRegion(40, 20, 1, 30) +
                         QRegion(60, 25, 7, 5) + QRegion(190, 40, 40, 40);
    // Two translucent colours and an opaque one, since a QColor made from three values has full
    // alpha.
    for (const QColor& color : {QColor(0x20, 0x14, 0x28, 0xB0), QColor(255, 255, 255, 0x30), QColor(0x12, 0x34, 0x56)})
    {
        QImage filled = ground.copy();
        // FillOver gets a premultiplied colour, to match the ground: white with alpha 0x30 becomes
        // 0x30 in all four channels.
        FillOver(filled, clip, qPremultiply(color.rgba()));
        QImage painted = ground.copy();
        QPainter painter(&painted);
        painter.setClipRegion(clip);
        painter.fillRect(painted.rect(), color);
        painter.end();
        // The largest difference of any channel anywhere, outside the clip too, where both
        // pictures must still hold the ground. One level is allowed for rounding.
        int worst = 0;
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
            {
                const QRgb a = filled.pixel(x, y);
                const QRgb b = painted.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 1) << color.name(QColor::HexArgb).toStdString();
    }
}

TEST_F(Drawing, TextShrinksThenIsCutAndKeepsItsColors)
{
    const Lettering::Style style{.size = 30};
    // Measured without a limit first. A width 20 short of this is reached by smaller type alone,
    // whereas 120 is too narrow even at the smallest size, so there the end of the text has to go.
    const double natural = Lettering("A long player name", style).Size().width();
    const Lettering shrunk("A long player name", style, {natural - 20, 0});
    EXPECT_LT(shrunk.FontSize(), 30);
    EXPECT_FALSE(shrunk.IsCut());

    const Lettering cut("A long player name", style, {120, 0});
    EXPECT_EQ(cut.FontSize(), Lettering::smallestSize);
    EXPECT_TRUE(cut.IsCut());
    EXPECT_LE(cut.Size().width(), 120);

    const QImage image = Lettering("a<color=#FF0000>b</color>", style).Paint(artwork, 2).image;
    // Only pixels of exactly the colour count, so the blended edges of the letters do not help to
    // reach 100. The white comes from the default style and the red from the markup.
    for (const QRgb color : {0xFFFFFFFF, 0xFFFF0000, ink})
        EXPECT_GT(CountPixels(image, [color](QRgb pixel) { return pixel == color; }), 100);
}

#if defined(__linux__)
TEST(Crew, HelpersKeepOffTheCoreOfTheThreadThatGivesThemWork)
{
    cpu_set_t before;
    // Kept for two reasons: it tells which cores this process may use at all, and it is put back
    // at the end.
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &before))
            cores.push_back(core);
    Crew crew{helpersForPainting};
    // With a single core there is nowhere to keep away to. The skip comes before any pinning, so
    // nothing has to be restored.
    if (!crew.HasHelpers() || cores.size() < 2)
        GTEST_SKIP() << "one core";

    // A failed ASSERT leaves this lambda, not the test around it.
    const auto pinTo = [](int core)
    {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(core, &only);
        ASSERT_EQ(sched_setaffinity(0, sizeof only, &only), 0);
    };
    // The giver moves to another core, and the helpers follow it away.
    for (const int giversCore : {cores.front(), cores.back()})
    {
        pinTo(giversCore);
        const std::thread::id giver = std::this_thread::get_id();
        // Both counters are atomic because the work below runs on several threads at once.
        std::atomic<int> onHelpers = 0;
        std::atomic<int> mayShare = 0;
        // Each of the 64 pieces sleeps for a millisecond, which gives the helpers time to wake and
        // take some before the giver has done them all.
        crew.Share(64,
                   [&](int)
                   {
                       std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       if (std::this_thread::get_id() == giver)
                           return;
                       ++onHelpers;
                       cpu_set_t mine;
                       if (sched_getaffinity(0, sizeof mine, &mine) == 0 && CPU_ISSET(giversCore, &mine))
                           ++mayShare;
                   });
        // Needed for the next check to mean anything: if the giver had done all the work, no
        // helper could have been found on its core.
        EXPECT_GT(onHelpers, 0) << giversCore;
        EXPECT_EQ(mayShare, 0) << giversCore;
    }
    // Tests that follow on this thread would otherwise stay pinned to one core.
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}
#endif

TEST(CacheKey, TellsApartWhatMakesAnotherPicture)
{
    const auto key = [](double width, long long color, const QString& text)
    { return QString(CacheKey(u"plate").Fraction(width).Number(color).Text(text)); };
    // Every key below differs from this one in a single respect, so an equal pair points to the
    // part that got lost: the width, its sign, the alpha, the text or the leading name.
    const QString plain = key(104, 0xFFFFF6DF, "12");
    EXPECT_EQ(plain, key(104, 0xFFFFF6DF, "12"));
    // Widths as close as a layout makes them, colours with and without alpha, and negative numbers.
    for (const QString& other :
         {key(104.01, 0xFFFFF6DF, "12"), key(-104, 0xFFFFF6DF, "12"), key(104, 0xFFF6DF, "12"),
          key(104, 0xFFFFF6DF, "1"), QString(CacheKey(u"text").Fraction(104).Number(0xFFFFF6DF).Text(u"12"))})
        EXPECT_NE(plain, other);
}
}
}
