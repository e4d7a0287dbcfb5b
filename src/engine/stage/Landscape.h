#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/Skeleton.h"

namespace engine
{
/// A backdrop in one of its moods, as docs/content.md describes it.
struct Landscape
{
    struct Layer
    {
        std::string art;
        float parallax = 0;
        float drift = 0;
        bool repeat = true;
        bool unlit = false;
        bool front = false;
        std::vector<std::string> moods;
        RECORD_MEMBERS(art, parallax, drift, repeat, unlit, front, moods);
    };

    struct SkyStop
    {
        float position = 0;
        Color color;
    };

    struct Mood
    {
        std::vector<SkyStop> sky;
        Color multiply;
        Palette palette;
        RECORD_MEMBERS(sky, multiply, palette);
    };

    /// Reads and checks `landscapes/<name>.json`. Throws `ContentError`.
    static Landscape Load(const Content& content, std::string_view name, std::string_view moodName);

    static std::vector<std::string> MoodNames(const Content& content, std::string_view name);

    /// Only those that the mood shows.
    std::vector<Layer> layers;
    Mood mood;
};
}
