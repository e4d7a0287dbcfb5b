#pragma once

#include "engine/core/Content.h"
#include "engine/json/Json.h"

namespace engine
{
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
