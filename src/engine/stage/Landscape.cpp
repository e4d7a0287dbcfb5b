/*
 * Turns a landscape's content file into the layers and the one mood that a backdrop needs. Load
 * and MoodNames both parse the file through LandscapeFile, and the JsonCodec reads a sky stop from
 * an array of position and colour. Nothing is kept between calls.
 */
#include "engine/stage/Landscape.h"

#include "engine/json/ContentJson.h"

#include <fmt/core.h>

namespace engine
{
template <>
struct JsonCodec<Landscape::SkyStop>
{
    static void Read(JsonValue json, Landscape::SkyStop& stop)
    {
        const auto elements = Elements(json, 2, 2);
        engine::Read(elements[0], stop.position);
        engine::Read(elements[1], stop.color);
    }
};

namespace
{
struct LandscapeFile
{
    std::vector<Landscape::Layer> layers;
    Dictionary<std::string, Landscape::Mood> moods;
    RECORD_MEMBERS(layers, moods);
};

std::string PathOf(std::string_view name)
{
    return fmt::format("landscapes/{}.json", name);
}
}

Landscape Landscape::Load(const Content& content, std::string_view name, std::string_view moodName)
{
    const std::string path = PathOf(name);
    auto file = LoadJson<LandscapeFile>(content, path);
    const Mood* const mood = file.moods.Find(moodName);
    // An empty sky counts as missing too, so a loaded mood has at least one stop.
    if (mood == nullptr || mood->sky.empty())
        throw ContentError(path, fmt::format("moods.{}.sky: is missing", moodName));

    // Runs before the filter below, so that layers of other moods are checked too and `i` is the
    // layer's index in the file.
    for (std::size_t i = 0; i < file.layers.size(); ++i)
        RequireDrawing(content, file.layers[i].art, path, fmt::format("layers.{}.art", i));
    // A layer that lists no moods shows in every mood.
    std::erase_if(file.layers, [moodName](const Layer& layer)
                  { return !layer.moods.empty() && std::ranges::find(layer.moods, moodName) == layer.moods.end(); });
    return {std::move(file.layers), *mood};
}

std::vector<std::string> Landscape::MoodNames(const Content& content, std::string_view name)
{
    const auto file = LoadJson<LandscapeFile>(content, PathOf(name));
    std::vector<std::string> names;
    for (const auto& [moodName, mood] : file.moods)
        names.push_back(moodName);
    return names;
}
}
