/*
 * Reads a figure from JSON, checks it and replaces names by indices, then serves its clips, track
 * values and outfits. `Load` goes through bones, slots, skins and clips in that order, because the
 * later parts refer to the earlier ones. Clips of a shared plan come last and fill in only the
 * names that the figure lacks. What is checked here is relied on elsewhere without a further test,
 * such as the order of keys in `Sample` and the slot names in `Compose`.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/json/ContentJson.h"

#include <fmt/core.h>

namespace engine
{
template <>
struct JsonCodec<Key>
{
    // A key is an array: [0.2, 15, "out"] is the value 15 at 0.2 s, reached with `Easing::Out`.
    // Without a third element the easing stays `InOut`.
    static void Read(JsonValue json, Key& key)
    {
        // Must keep the order of `Easing`, since the position found is cast to it: "back" is at 4,
        // which is `Easing::Back`.
        constexpr std::string_view easings[] = {"inOut", "linear", "in", "out", "back", "step"};
        const auto elements = Elements(json, 2, 3);
        engine::Read(elements[0], key.time);
        engine::Read(elements[1], key.value);
        if (elements.size() < 3)
            return;
        const auto* const found = std::ranges::find(easings, elements[2].AsString());
        if (found == std::end(easings))
            throw JsonError("expected the name of an easing");
        key.easing = static_cast<Easing>(found - easings);
    }
};

namespace
{
struct BoneEntry
{
    std::string name, parent;
    Vec2 pivot;
    RECORD_MEMBERS(name, parent, pivot);
};

struct SlotEntry
{
    std::string name, bone;
    float alpha = 1;
    RECORD_MEMBERS(name, bone, alpha);
};

// Tracks are still keyed by name here; `Resolve` lays them out by index.
struct ClipEntry
{
    float duration = 0;
    std::vector<ClipEvent> events;
    Dictionary<std::string, BoneTracks> bones;
    Dictionary<std::string, Track> slots;
    RECORD_MEMBERS(duration, events, bones, slots);
};

struct SkeletonFile
{
    std::string plan;
    bool facesLeft = false;
    float height = 0;
    float shadow = 0;
    std::vector<BoneEntry> bones;
    std::vector<SlotEntry> slots;
    Dictionary<std::string, Skin> skins;
    Dictionary<std::string, ClipEntry> clips;
    RECORD_MEMBERS(plan, facesLeft, height, shadow, bones, slots, skins, clips);
};

std::string PathOf(std::string_view name)
{
    return fmt::format("skeletons/{}.json", name);
}

// Serves every type with a `name`. Of several entries with the same name it finds the first.
template <class Entry>
std::optional<std::size_t> IndexOf(const std::vector<Entry>& entries, std::string_view name)
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional<std::size_t>(found - entries.begin());
}

/// Lays a clip's tracks out by the figure's bones and slots. A plan serves many figures, so it may name more of them.
Clip Resolve(const std::string& name, const ClipEntry& entry, const SkeletonFile& figure, std::string_view file,
             bool isFromPlan)
{
    const auto require = [&](bool condition, std::string_view field, std::string_view problem)
    {
        if (!condition)
            throw ContentError(file, fmt::format("clips.{}.{}: {}", name, field, problem));
    };
    const auto requireTimes = [&](const auto& keys, std::string_view field)
    {
        float previous = 0;
        // `exchange` hands out the previous time while storing this one. Starting from 0, the
        // times 0, 0.3, 0.3 pass, while 0.3, 0.2 or a negative time throws. `Sample` searches the
        // keys by time and `Animator` raises events in sequence, so both need this order.
        for (const auto& key : keys)
            require(std::exchange(previous, key.time) <= key.time && key.time <= entry.duration, field,
                    "times must rise from 0 to the duration");
    };
    // `Animator` subtracts the duration for each pass of a looping clip, so with 0 it would never
    // finish.
    require(entry.duration > 0, "duration", "must be above 0");
    requireTimes(entry.events, "events");

    // Bones and slots that the clip does not mention keep empty tracks, for which `Sample` returns
    // the rest value.
    Clip clip{name, entry.duration, entry.events, std::vector<BoneTracks>(figure.bones.size()),
              std::vector<Track>(figure.slots.size())};
    for (const auto& [bone, tracks] : entry.bones)
    {
        // Checked before the lookup, so bad times in a plan are reported even for a bone that this
        // figure lacks.
        for (const Track* track : {&tracks.rotate, &tracks.x, &tracks.y, &tracks.scaleX, &tracks.scaleY})
            requireTimes(*track, "bones." + bone);
        const auto index = IndexOf(figure.bones, bone);
        require(index || isFromPlan, "bones." + bone, "there is no such bone");
        if (index)
            clip.bones[*index] = tracks;
    }
    for (const auto& [slot, track] : entry.slots)
    {
        requireTimes(track, "slots." + slot);
        const auto index = IndexOf(figure.slots, slot);
        require(index || isFromPlan, "slots." + slot, "there is no such slot");
        if (index)
            clip.slots[*index] = track;
    }
    return clip;
}

void CheckSkins(const Content& content, const Skeleton& skeleton)
{
    if (skeleton.skins.Find("default") == nullptr)
        throw ContentError(skeleton.file, "skins.default: is missing");
    for (const auto& [name, skin] : skeleton.skins)
        for (const auto& [slot, art] : skin.parts)
        {
            const std::string field = fmt::format("skins.{}.parts.{}", name, slot);
            if (!IndexOf(skeleton.slots, slot))
                throw ContentError(skeleton.file, field + ": there is no such slot");
            // An empty name is allowed: it leaves the slot bare, which lets a skin take off what
            // the default one puts there.
            if (!art.empty())
                RequireDrawing(content, art, skeleton.file, field);
        }
}

// Maps the share of time passed between two keys, from 0 up to 1, to the share of the way between
// their values.
float Ease(Easing easing, float t)
{
    constexpr float overshoot = 1.70158f;
    switch (easing)
    {
    case Easing::InOut: return t * t * (3 - 2 * t);
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    // Goes past the target and returns: about 1.09 at t = 0.5, and 1 at t = 1.
    case Easing::Back: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
    case Easing::Step: break;
    }
    // A step holds the earlier value until the time of the next key is reached.
    return 0;
}
}

float Sample(const Track& track, float time, float rest)
{
    if (track.empty())
        return rest;
    // The first key strictly later than `time`. A time exactly on a key thus gives that key's
    // value, and the division below is never by zero, even if two keys share a time, which makes a
    // jump. Before the first key and after the last, their values hold.
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == track.end())
        return last.value;
    // The easing is that of the key being approached. From 0 at 0 s to a linear key of 10 at 1 s,
    // a time of 0.25 gives 2.5.
    return std::lerp(last.value, next->value, Ease(next->easing, (time - last.time) / (next->time - last.time)));
}

Skeleton Skeleton::Load(const Content& content, std::string_view name)
{
    const std::string file = PathOf(name);
    auto figure = LoadJson<SkeletonFile>(content, file);
    Skeleton skeleton{file, figure.facesLeft, figure.height, figure.shadow};

    for (const BoneEntry& bone : figure.bones)
    {
        const auto parent = IndexOf(figure.bones, bone.parent);
        // `skeleton.bones.size()` is the index of this bone, so its parent must have a smaller
        // one. That rules out cycles and the bone itself, and lets `Pose` work in a single pass.
        if (!bone.parent.empty() && (!parent || *parent >= skeleton.bones.size()))
            throw ContentError(file, fmt::format("bones.{}.parent: must name an earlier bone", bone.name));
        skeleton.bones.push_back({parent, bone.pivot});
    }
    for (const SlotEntry& slot : figure.slots)
    {
        const auto bone = IndexOf(figure.bones, slot.bone);
        if (!bone)
            throw ContentError(file, fmt::format("slots.{}.bone: there is no such bone", slot.name));
        skeleton.slots.push_back({slot.name, *bone, slot.alpha});
    }
    skeleton.skins = std::move(figure.skins);
    // Needs the slots, so it comes after them.
    CheckSkins(content, skeleton);

    for (const auto& [clipName, entry] : figure.clips)
        skeleton.clips.push_back(Resolve(clipName, entry, figure, file, false));
    if (!figure.plan.empty())
    {
        const std::string planFile = PathOf(figure.plan);
        const auto plan = LoadJson<SkeletonFile>(content, planFile);
        // Only the clips of the plan are used, laid out by this figure's own bones and slots. A
        // clip of the same name in the figure wins.
        for (const auto& [clipName, entry] : plan.clips)
            if (!IndexOf(skeleton.clips, clipName))
                skeleton.clips.push_back(Resolve(clipName, entry, figure, planFile, true));
    }
    return skeleton;
}

// `Animator` keeps the address of the result, so `clips` must stay unchanged while one is playing.
const Clip& Skeleton::GetClip(std::string_view clipName) const
{
    if (const auto index = IndexOf(clips, clipName))
        return clips[*index];
    throw ContentError(file, fmt::format("clips.{}: is missing", clipName));
}

Outfit Skeleton::Compose(std::span<const std::string> skinNames) const
{
    Outfit outfit{std::vector<std::string>(slots.size())};
    const auto wear = [&](std::string_view name)
    {
        const Skin* const skin = skins.Find(name);
        if (skin == nullptr)
            return;
        // Skins are laid over each other slot by slot and colour by colour, so the last one to
        // name a slot or colour decides. `CheckSkins` has made sure that the slot exists, so
        // `value()` finds an index.
        for (const auto& [slot, art] : skin->parts)
            outfit.parts[IndexOf(slots, slot).value()] = art;
        for (const auto& [from, to] : skin->palette)
            outfit.palette[from] = to;
    };
    wear("default");
    std::ranges::for_each(skinNames, wear);
    return outfit;
}
}
