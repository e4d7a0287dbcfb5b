#pragma once

#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace engine
{
/// "#RRGGBB"
template <>
struct JsonCodec<Color>
{
    static void Read(JsonValue json, Color& value);
};

/// [x, y]
template <>
struct JsonCodec<Vec2>
{
    static void Read(JsonValue json, Vec2& value);
};

/// The elements of a short list that stands for one value, such as a point or a key of a clip.
std::vector<JsonValue> Elements(JsonValue json, std::size_t fewest, std::size_t most);

/// Throws `ContentError` unless `art` names a drawing, or a part that the drawing has.
void RequireDrawing(const Content& content, std::string_view art, std::string_view file, std::string_view field);

/// Reads a record from a content file. Throws `ContentError`, naming the file and the field.
template <class T>
T LoadJson(const Content& content, std::string_view path)
{
    try
    {
        return FromJson<T>(content.Read(path));
    }
    catch (const JsonError& error)
    {
        throw ContentError(path, error.what());
    }
}
}
