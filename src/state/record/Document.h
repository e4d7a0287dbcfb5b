#pragma once

#include "engine/json/Json.h"
#include "state/record/Stats.h"
#include "state/record/UnreadableRecord.h"

#include <string>
#include <string_view>

/// The record as the JSON text that is saved and sent to the server: see docs/save-format.md.
namespace state
{
std::string ToDocument(const Stats& stats);

/// Throws `UnreadableRecord` for a text that is no JSON object or holds a value of the wrong kind.
Stats FromDocument(std::string_view document);
}

template <class Container>
struct engine::JsonCodec<state::Nullable<Container>>
{
    static void Write(JsonWriter& writer, const state::Nullable<Container>& value)
    {
        value.IsAbsent() ? writer.Raw("null") : engine::Write<Container>(writer, value);
    }

    static void Read(JsonValue json, state::Nullable<Container>& value)
    {
        value = state::Nullable<Container>();
        if (!json.IsNull())
        {
            value = Container();
            engine::Read<Container>(json, value);
        }
    }
};
