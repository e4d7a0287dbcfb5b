/*
 * Moves a playhead through a clip and, on request, turns it into a transform and an alpha for each
 * slot. `Play` switches the clip and keeps the old playhead for a short blend, `Advance` moves the
 * time, raises events and wraps or ends the clip, and `Pose` only reads what they left. Handlers
 * may call `Play` during `Advance`, which notices it by the count in `plays`.
 */
#include "engine/skeleton/Animator.h"

#include <numbers>

namespace engine
{
namespace
{
constexpr float blendSeconds = 0.1f;
constexpr float mostPassesPerFrame = 1000;

// The product applies `q` first and `p` to its result.
Affine operator*(const Affine& p, const Affine& q)
{
    return {p.a * q.a + p.c * q.b, p.b * q.a + p.d * q.b,          p.a * q.c + p.c * q.d,
            p.b * q.c + p.d * q.d, p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
}

Affine AboutPivot(Vec2 pivot, float degrees, Vec2 shift, Vec2 scale)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vec2 target = pivot + shift;
    // The right factor brings the pivot to the origin; the left one scales, turns and puts it at
    // `target`. With y down, positive degrees turn clockwise.
    return Affine{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, target.x, target.y} *
           Affine{.tx = -pivot.x, .ty = -pivot.y};
}
}

void Animator::Play(std::string_view clipName, bool loop, float newTimeScale)
{
    const Clip& clip = skeleton.GetClip(clipName);
    // A clip that was never shown must not replace the pose that is fading out.
    if (sinceChange > 0)
        fading = current;
    current = {&clip};
    following = nullptr;
    sinceChange = 0;
    isLooping = loop;
    timeScale = newTimeScale;
    nextEvent = 0;
    // Also counts a restart of the same clip, which comparing clips would miss.
    ++plays;
}

void Animator::ThenLoop(std::string_view clipName, float newTimeScale)
{
    // Call it after `Play`, which clears it. While the current clip loops, this one is never
    // started.
    following = &skeleton.GetClip(clipName);
    followingTimeScale = newTimeScale;
}

void Animator::Advance(float seconds)
{
    if (current.clip == nullptr)
        return;
    const Clip& clip = *current.clip;
    const float elapsed = seconds * timeScale;
    // The blend never runs slower than real time, so a slowed or halted clip still fades in: it
    // takes 0.1 s at a scale of 0.5, and 0.05 s at 2.
    sinceChange += seconds * std::max(timeScale, 1.0f);
    // The cap bounds the number of passes in the loop below, however long the frame.
    current.time += elapsed > 0 ? std::min(elapsed, clip.duration * mostPassesPerFrame) : 0;

    // Due events come before the wrap, so one at the very end is still raised. After a `Play` in a
    // handler, `clip` and `nextEvent` belong to different clips, so the loop must stop.
    for (const auto play = plays; play == plays;)
    {
        if (nextEvent < clip.events.size() && clip.events[nextEvent].time <= current.time)
        {
            onEvent.Raise(clip.events[nextEvent++].name, clip.name);
        }
        else if (isLooping && current.time >= clip.duration)
        {
            // Keeps the surplus: 0.7 s in a clip of 0.5 s goes on at 0.2 s, and the events up to
            // there are raised in this same call.
            current.time -= clip.duration;
            nextEvent = 0;
        }
        else
        {
            current.time = std::min(current.time, clip.duration);
            if (following != nullptr && current.time >= clip.duration)
                Play(following->name, true, followingTimeScale);
            return;
        }
    }
}

std::vector<SlotPose> Animator::Pose() const
{
    const float weight = fading.clip != nullptr ? std::min(sinceChange / blendSeconds, 1.0f) : 1;

    std::vector<Affine> bones;
    bones.reserve(skeleton.bones.size());
    for (const Skeleton::Bone& bone : skeleton.bones)
    {
        const auto blend = [&](Track BoneTracks::*track, float rest)
        {
            // `bones` grows by one at the end of each turn, so its size is the index of the bone
            // being worked out.
            const auto at = [&](Playhead head)
            { return head.clip != nullptr ? Sample(head.clip->bones[bones.size()].*track, head.time, rest) : rest; };
            return weight < 1 ? std::lerp(at(fading), at(current), weight) : at(current);
        };
        const Affine local =
            AboutPivot(bone.pivot, blend(&BoneTracks::rotate, 0), {blend(&BoneTracks::x, 0), blend(&BoneTracks::y, 0)},
                       {blend(&BoneTracks::scaleX, 1), blend(&BoneTracks::scaleY, 1)});
        // The parent is already there, since `Skeleton::Load` accepts only an earlier bone as
        // parent.
        bones.push_back(bone.parent ? bones[*bone.parent] * local : local);
    }

    std::vector<SlotPose> pose;
    pose.reserve(skeleton.slots.size());
    for (const Skeleton::Slot& slot : skeleton.slots)
    {
        const Clip* const clip = current.clip;
        // Alpha is not blended: it follows the new clip at once.
        const float alpha = clip != nullptr ? Sample(clip->slots[pose.size()], current.time, slot.alpha) : slot.alpha;
        pose.push_back({bones[slot.bone], std::clamp(alpha, 0.0f, 1.0f)});
    }
    return pose;
}
}
