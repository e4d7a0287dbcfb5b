/*
 * Checks skeletal animation with a tiny puppet kept in memory: loading, clip events, poses, skins
 * and error messages, and finally the floating texts of the stage. PuppetContent stands in for the
 * files on disk and serves one drawing and one skeleton. The fixture loads the skeleton once, and
 * each Animator plays it with a state of its own. The test for bad content edits the JSON and
 * loads it again.
 */
#include "engine/stage/Stage.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{
// The error tests look up pieces of this text literally, so its spacing and the first occurrence
// of each piece matter.
constexpr std::string_view puppet = R"({
    "bones": [{"name": "root", "pivot": [0, 0]}, {"name": "arm", "parent": "root", "pivot": [10, 0]}],
    "slots": [{"name": "hand", "bone": "arm"}, {"name": "hat", "bone": "root"}],
    "skins": {
        "default": {"parts": {"hand": "puppet#hand", "hat": "puppet#hat"}},
        "armed": {"parts": {"hand": "puppet#sword"}, "palette": {"#111111": "#222222"}},
        "bald": {"parts": {"hat": ""}}},
    "clips": {"Swing": {
        "duration": 0.5,
        "events": [{"time": 0, "name": "start"}, {"time": 0.2, "name": "hit"}, {"time": 0.5, "name": "end"}],
        "bones": {"root": {"x": [[0, 0], [0.5, 100, "linear"]]}, "arm": {"rotate": [[0, 0], [0.5, 180, "linear"]]}}}}
})";

struct PuppetContent : Content
{
    // The returned view points into json and holds only until that string changes.
    std::optional<std::string_view> Find(std::string_view path) const override
    {
        if (path == "art/puppet.svg")
            return R"(<svg><g id="hand"/><g id="hat"/><g id="sword"/></svg>)";
        return path == "skeletons/puppet.json" ? std::optional<std::string_view>(json) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view) const override { return {}; }

    std::string json{puppet};
};

struct Skeletons : testing::Test
{
    PuppetContent content;
    // Loading reads from content, so content has to be declared first.
    Skeleton skeleton = Skeleton::Load(content, "puppet");
};

TEST_F(Skeletons, RaiseEachEventOncePerPassAtAnySpeed)
{
    for (const int framesPerSecond : {20, 60})
        for (const float timeScale : {0.25f, 1.0f, 7.0f, 90.0f})
            for (const bool loops : {false, true})
            {
                Animator animator(skeleton);
                std::string events;
                animator.onEvent.Subscribe([&](std::string_view name, std::string_view) { events += name[0]; });
                animator.Play("Swing", loops, timeScale);
                // Ten seconds at the given speed make 20 * timeScale passes of the half-second
                // clip; at 20 fps and x90 a single frame spans nine of them.
                for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
                    animator.Advance(1.0f / static_cast<float>(framesPerSecond));
                // A further 0.1 seconds of clip time keeps rounding from leaving the clock just
                // short of the last pass. It reaches the next "start" but not the "hit" at 0.2,
                // hence the extra 's' for loops.
                animator.Advance(0.1f / timeScale);

                std::string expected = "she";
                for (int pass = 1; loops && pass < static_cast<int>(20 * timeScale); ++pass)
                    expected += "she";
                EXPECT_EQ(events, loops ? expected + 's' : expected) << framesPerSecond << " fps, x" << timeScale;
            }
}

TEST_F(Skeletons, AHandlerThatPlaysAClipEndsTheOldOne)
{
    Animator animator(skeleton);
    std::string events;
    animator.onEvent.Subscribe(
        [&](std::string_view name, std::string_view)
        {
            events += name[0];
            // Restarting at "hit" drops the "end" of the old pass. The new pass does not use up
            // what is left of this Advance, so its events come with the next one.
            if (events == "sh")
                animator.Play("Swing", false);
        });
    animator.Play("Swing", false);
    animator.Advance(1);
    EXPECT_EQ(events, "sh");
    animator.Advance(1);
    EXPECT_EQ(events, "shshe");
}

TEST_F(Skeletons, BonesTurnAboutTheirPivotsAndCarryTheirChildren)
{
    Animator animator(skeleton);
    animator.Play("Swing", false);
    animator.Advance(0.25f);
    // A point 5 to the right of the arm's pivot has turned to 5 below it.
    const Affine hand = animator.Pose()[0].transform;
    // Halfway through the clip the root has moved 50 and the arm has turned by 90 degrees about x
    // = 10. The point at x = 15 therefore lands at 50 + 10 = 60 and 5 down.
    EXPECT_NEAR(hand.a * 15 + hand.tx, 60, 1e-3);
    EXPECT_NEAR(hand.b * 15 + hand.ty, 5, 1e-3);
}

TEST_F(Skeletons, SkinsComposeOverTheDefault)
{
    // Later skins replace only the slots they name, an unknown skin is ignored, and an empty part
    // clears its slot. The parts come out in the order of the slots.
    const Outfit outfit = skeleton.Compose(std::vector<std::string>{"armed", "unknown", "bald"});
    EXPECT_THAT(outfit.parts, testing::ElementsAre("puppet#sword", ""));
    EXPECT_EQ(outfit.palette, (Palette{{"#111111", "#222222"}}));
}

TEST_F(Skeletons, BadContentNamesTheFileAndTheField)
{
    const std::array<std::string, 3> cases[] = {{R"("parent": "root")", R"("parent": "arm")", "bones.arm.parent"},
                                                {R"("bone": "arm")", R"("bone": "leg")", "slots.hand.bone"},
                                                {"puppet#sword", "puppet#axe", "skins.armed.parts.hand"},
                                                {R"("arm": {"rotate")", R"("leg": {"rotate")", "clips.Swing.bones.leg"},
                                                {R"("time": 0.2)", R"("time": 0.7)", "clips.Swing.events"},
                                                {R"(100, "linear")", R"(100, "wobbly")", "clips.Swing.bones.root.x.1"},
                                                {R"("duration": 0.5)", R"("duration": 0)", "clips.Swing.duration"}};
    for (const auto& [good, bad, field] : cases)
    {
        // Each case starts from the intact text, so only one mistake is present at a time. A piece
        // that is not found makes replace throw.
        content.json = std::string(puppet).replace(puppet.find(good), good.size(), bad);
        EXPECT_THAT([&] { Skeleton::Load(content, "puppet"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("skeletons/puppet.json: " + field)));
    }
}

TEST_F(Skeletons, FloatingTextsMakeRoomForEachOtherAndExpire)
{
    Loop loop;
    Stage stage(loop, content);
    for (int i = 0; i < 20; ++i)
        stage.Float("1", {.size = 30}, {0, 0});
    const auto& texts = stage.FloatingTexts();
    ASSERT_EQ(texts.size(), 4);
    // Only four of the twenty texts remain, and neighbors stand at least one text height apart
    // although all were placed at the same point.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_GE(texts[i - 1].origin.y - texts[i].origin.y, 30 / pixelsPerUnit);
    // The reference still shows the stage's own list, so it sees the texts expire.
    loop.Run(1);
    EXPECT_TRUE(texts.empty());
}
}
}
