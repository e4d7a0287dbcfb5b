/*
 * Turns the record into JSON text and back, rethrowing a `JsonError` met while reading as
 * `UnreadableRecord`.
 */
#include "state/record/Document.h"

namespace state
{
std::string ToDocument(const Stats& stats)
{
    return engine::ToJson(stats);
}

Stats FromDocument(std::string_view document)
{
    try
    {
        return engine::FromJson<Stats>(document);
    }
    catch (const engine::JsonError& error)
    {
        throw UnreadableRecord(error.what());
    }
}
}
