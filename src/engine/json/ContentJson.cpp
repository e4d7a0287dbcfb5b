/*
 * Reads colours and points from content files and checks that art names lead to a drawing. Bad
 * values throw JsonError, which LoadJson turns into a ContentError with the file's path, while
 * RequireDrawing throws ContentError itself.
 */
#include "engine/json/ContentJson.h"

#include <fmt/core.h>

namespace engine
{
void JsonCodec<Color>::Read(JsonValue json, Color& value)
{
    const auto color = Color::Parse(json.AsString());
    if (!color)
        throw JsonError("expected a colour such as #FFD23F");
    value = *color;
}

void JsonCodec<Vec2>::Read(JsonValue json, Vec2& value)
{
    const auto elements = Elements(json, 2, 2);
    // Qualified because the codec's own Read hides the free one.
    engine::Read(elements[0], value.x);
    engine::Read(elements[1], value.y);
}

std::vector<JsonValue> Elements(JsonValue json, std::size_t fewest, std::size_t most)
{
    std::vector<JsonValue> elements;
    json.ForEachElement([&elements](JsonValue element) { elements.push_back(element); });
    if (elements.size() < fewest || elements.size() > most)
        throw JsonError(fmt::format("expected a list of {} values", fewest));
    return elements;
}

void RequireDrawing(const Content& content, std::string_view art, std::string_view file, std::string_view field)
{
    // "bird#wing" needs art/bird.svg to contain id="wing". Without a hash, substr takes the whole
    // name and the file alone is enough.
    const std::size_t hash = art.find('#');
    const auto svg = content.Find(fmt::format("art/{}.svg", art.substr(0, hash)));
    const bool isPart = hash != std::string_view::npos;
    if (!svg || (isPart && svg->find(fmt::format("id=\"{}\"", art.substr(hash + 1))) == std::string_view::npos))
        throw ContentError(file, fmt::format("{}: there is no drawing \"{}\"", field, art));
}
}
