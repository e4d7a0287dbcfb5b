#pragma once

#include "engine/core/Event.h"
#include "engine/skeleton/Skeleton.h"

namespace engine
{
/// Maps a point of a drawing to x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

struct SlotPose
{
    Affine transform;
    float alpha;
};

/// Plays one clip of a skeleton at a time. Advancing only counts time and raises events, which is all that the rules
/// need; the pose is worked out when somebody draws it.
class Animator
{
public:
    explicit Animator(const Skeleton& skeleton) : skeleton(skeleton) {}

    /// Starts the clip from its beginning, also if it is playing already. Throws `ContentError` if there is none.
    void Play(std::string_view clipName, bool loop, float timeScale = 1);

    /// Goes on with this clip, looping, once the one that was just started has ended.
    void ThenLoop(std::string_view clipName, float timeScale = 1);

    /// Raises every event that the clip passes, once for each pass. A handler that plays a clip ends the old one there.
    void Advance(float seconds);

    /// One for each slot of the skeleton.
    std::vector<SlotPose> Pose() const;

    const Skeleton& skeleton;
    float timeScale = 1;

    /// The event's name, and the name of the clip that raised it.
    Event<std::string_view, std::string_view> onEvent;

private:
    struct Playhead
    {
        const Clip* clip = nullptr;
        float time = 0;
    };

    Playhead current;
    Playhead fading;
    const Clip* following = nullptr;
    float followingTimeScale = 1;
    float sinceChange = 0;
    bool isLooping = false;
    std::size_t nextEvent = 0;
    std::uint64_t plays = 0;
};
}
