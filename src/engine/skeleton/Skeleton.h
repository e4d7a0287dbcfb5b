#pragma once

#include "engine/core/Content.h"
#include "engine/core/Math.h"
#include "engine/json/Record.h"

#include <span>
#include <string>

/// The data of an animated figure, as docs/content.md describes it. Lengths are pixels of its drawings, with y down.
namespace engine
{
enum class Easing
{
    InOut,
    Linear,
    In,
    Out,
    Back,
    Step
};

struct Key
{
    float time = 0;
    float value = 0;
    Easing easing = Easing::InOut;
};

using Track = std::vector<Key>;

/// The track's value at `time`, or `rest` if it has no keys.
float Sample(const Track& track, float time, float rest);

struct BoneTracks
{
    Track rotate, x, y, scaleX, scaleY;
    RECORD_MEMBERS(rotate, x, y, scaleX, scaleY);
};

struct ClipEvent
{
    float time = 0;
    std::string name;
    RECORD_MEMBERS(time, name);
};

struct Clip
{
    std::string name;
    float duration = 0;
    /// In the order of their times.
    std::vector<ClipEvent> events;
    /// One for each bone, and one for each slot, of the skeleton.
    std::vector<BoneTracks> bones;
    std::vector<Track> slots;
};

/// Colours of a drawing ("#RRGGBB") and what they become.
using Palette = Dictionary<std::string, std::string>;

struct Skin
{
    Dictionary<std::string, std::string> parts;
    Palette palette;
    RECORD_MEMBERS(parts, palette);
};

/// Skins put together: the drawing in each slot (empty for none), and the palette for all of them.
struct Outfit
{
    std::vector<std::string> parts;
    Palette palette;

    friend bool operator==(const Outfit&, const Outfit&) = default;
};

struct Skeleton
{
    struct Bone
    {
        std::optional<std::size_t> parent;
        Vec2 pivot;
    };

    struct Slot
    {
        std::string name;
        std::size_t bone;
        float alpha;
    };

    /// Reads and checks `skeletons/<name>.json`. Throws `ContentError`.
    static Skeleton Load(const Content& content, std::string_view name);

    /// Throws `ContentError` if there is none.
    const Clip& GetClip(std::string_view clipName) const;

    /// The default skin with the named ones over it. A name that the skeleton lacks adds nothing.
    Outfit Compose(std::span<const std::string> skinNames) const;

    std::string file;
    bool facesLeft = false;
    float height = 0;
    float shadow = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Dictionary<std::string, Skin> skins;
    std::vector<Clip> clips;
};
}
