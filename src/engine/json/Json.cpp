/*
 * Turns JSON text into values and values into text on top of nlohmann::ordered_json, which keeps
 * members in document order. For reading, Parse checks the nesting, builds the document and lends
 * it to a callback as a JsonValue, a bare pointer from which codecs pull typed values through the
 * checking As methods. A failed check throws JsonError, to which the ForEach methods add the
 * enclosing keys on the way out. For writing, codecs append to one JsonWriter, whose comma flag
 * carries the state between calls.
 */
#include "engine/json/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine
{
namespace
{
using Json = nlohmann::ordered_json;

// Copying or dumping a value recurses, so a hostile document must not nest without end.
constexpr int deepestNesting = 64;

void Require(bool condition, std::string_view expected)
{
    if (!condition)
        throw JsonError(fmt::format("expected {}", expected));
}

template <class Step>
void WithPath(std::string_view key, Step step)
{
    try
    {
        step();
    }
    catch (const JsonError& error)
    {
        // The path grows from the inside out: a fault in x of item 3 of points passes as x, then
        // 3.x, then points.3.x.
        throw error.Inside(key);
    }
}

void CheckNesting(std::string_view text)
{
    // Brackets inside a text do not count. A backslash there skips the next character, so an
    // escaped quote does not end the text. Mismatched brackets are left for the parser to reject.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            Require(++depth <= deepestNesting, "less nesting");
        else if (character == ']' || character == '}')
            --depth;
    }
}

template <class Real>
std::string NumberText(Real value)
{
    Require(std::isfinite(value), "a finite number");
    // The shortest text that reads back as the same Real: 0.1f gives 0.1, and 3.0 gives 3, which
    // then gains its ".0". 1e+20 has an "e" and stays as it is.
    std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}
}

JsonError::JsonError(const std::string& path, const std::string& problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), path(path), problem(problem)
{
}

JsonError JsonError::Inside(std::string_view key) const
{
    return {path.empty() ? std::string(key) : fmt::format("{}.{}", key, path), problem};
}

void JsonValue::Parse(std::string_view text, const std::function<void(JsonValue)>& read)
{
    CheckNesting(text);
    Json document;
    try
    {
        document = Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        // The library's own message quotes the document, which may be private.
        throw JsonError(fmt::format("not JSON from byte {} on", error.byte));
    }
    catch (const Json::out_of_range&)
    {
        throw JsonError("a number is out of range");
    }
    // Outside the try, so errors from `read` pass through unchanged. The document dies on return,
    // so no JsonValue or AsString reference may be kept beyond the callback.
    read(JsonValue(document));
}

bool JsonValue::IsNull() const
{
    return value->is_null();
}

bool JsonValue::IsString() const
{
    return value->is_string();
}

bool JsonValue::IsObject() const
{
    return value->is_object();
}

bool JsonValue::AsBool() const
{
    Require(value->is_boolean(), "true or false");
    return value->get<bool>();
}

double JsonValue::AsDouble() const
{
    Require(value->is_number(), "a number");
    return value->get<double>();
}

std::int64_t JsonValue::AsInteger(std::int64_t lowest, std::int64_t highest) const
{
    const double real = AsDouble();
    // Tested as a double, so 3.0 and 1e3 count as whole and 2.5 does not. The magnitude is checked
    // before the conversion below, which is undefined for a double that does not fit.
    Require(real == std::trunc(real) && std::abs(real) < 0x1p63, "a whole number");
    // Taken from the document rather than from `real`, because a double cannot hold every whole
    // number above 2^53.
    const auto number = value->get<std::int64_t>();
    Require(number >= lowest && number <= highest, "a smaller number");
    return number;
}

const std::string& JsonValue::AsString() const
{
    Require(value->is_string(), "a text");
    return value->get_ref<const std::string&>();
}

std::string JsonValue::Dump() const
{
    return value->dump();
}

void JsonValue::ForEachElement(const std::function<void(JsonValue)>& read) const
{
    Require(value->is_array(), "a list");
    for (std::size_t i = 0; i < value->size(); ++i)
        WithPath(std::to_string(i), [&] { read(JsonValue((*value)[i])); });
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& read) const
{
    Require(value->is_object(), "an object");
    for (auto member = value->begin(); member != value->end(); ++member)
        WithPath(member.key(), [&] { read(member.key(), JsonValue(member.value())); });
}

void JsonWriter::Raw(std::string_view json)
{
    // The flag is set when a value already stands before this one. In {"a":1,"b":2}, Open and Key
    // clear it, so "a" and 1 get no comma; writing 1 sets it, so "b" gets one.
    if (std::exchange(needsComma, true))
        text += ',';
    text += json;
}

void JsonWriter::Number(double value)
{
    Raw(NumberText(value));
}

void JsonWriter::Number(float value)
{
    Raw(NumberText(value));
}

void JsonWriter::String(std::string_view value)
{
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw the library's own exception.
    Raw(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    text += ':';
    needsComma = false;
}

void JsonWriter::Open(char bracket)
{
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket)
{
    text += bracket;
    // The closed list or object is itself a value, so a sibling after it needs a comma.
    needsComma = true;
}

void JsonCodec<bool>::Write(JsonWriter& writer, const bool& value)
{
    writer.Raw(value ? "true" : "false");
}

void JsonCodec<bool>::Read(JsonValue json, bool& value)
{
    value = json.AsBool();
}

void JsonCodec<int>::Write(JsonWriter& writer, const int& value)
{
    writer.Raw(std::to_string(value));
}

void JsonCodec<int>::Read(JsonValue json, int& value)
{
    value = static_cast<int>(json.AsInteger(INT32_MIN, INT32_MAX));
}

void JsonCodec<std::int64_t>::Write(JsonWriter& writer, const std::int64_t& value)
{
    writer.Raw(std::to_string(value));
}

void JsonCodec<std::int64_t>::Read(JsonValue json, std::int64_t& value)
{
    value = json.AsInteger(INT64_MIN, INT64_MAX);
}

void JsonCodec<float>::Write(JsonWriter& writer, const float& value)
{
    writer.Number(value);
}

void JsonCodec<float>::Read(JsonValue json, float& value)
{
    // The shortest form of the largest float lies a little above it, and must still read back.
    constexpr double largest = std::numeric_limits<float>::max();
    const double number = json.AsDouble();
    // The margin is half a step of the largest float, 2^103 against nearly 2^128. The clamp then
    // brings 3.4028235e38 down to the largest float, so the cast stays in range.
    Require(std::abs(number) <= largest * (1 + 0x1p-25), "a smaller number");
    value = static_cast<float>(std::clamp(number, -largest, largest));
}

void JsonCodec<double>::Write(JsonWriter& writer, const double& value)
{
    writer.Number(value);
}

void JsonCodec<double>::Read(JsonValue json, double& value)
{
    value = json.AsDouble();
}

void JsonCodec<std::string>::Write(JsonWriter& writer, const std::string& value)
{
    writer.String(value);
}

void JsonCodec<std::string>::Read(JsonValue json, std::string& value)
{
    value = json.IsNull() ? std::string() : json.AsString();
}

void JsonCodec<DateTime>::Write(JsonWriter& writer, const DateTime& value)
{
    writer.String(value.ToString());
}

void JsonCodec<DateTime>::Read(JsonValue json, DateTime& value)
{
    const auto date = DateTime::Parse(json.AsString());
    Require(date.has_value(), "a date");
    value = *date;
}

void JsonCodec<RawJson>::Write(JsonWriter& writer, const RawJson& value)
{
    writer.Raw(value.text);
}

void JsonCodec<RawJson>::Read(JsonValue json, RawJson& value)
{
    value.text = json.Dump();
}

std::string_view detail::TakeName(std::string_view& names)
{
    // "x, y" gives "x" and leaves "y". At the last name the searches find nothing: the whole rest
    // is taken, and the min turns npos into the length, which empties `names`.
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void detail::ReadMembers(JsonValue json, std::string_view names, std::span<const MemberReader> members)
{
    // TakeName consumes the list from the front, so keys[i] names members[i] only while both are
    // in the same order, as RECORD_MEMBERS makes them.
    std::vector<std::string_view> keys(members.size());
    std::ranges::generate(keys, [&names] { return TakeName(names); });
    json.ForEachMember(
        [&](const std::string& key, JsonValue value)
        {
            const auto found = std::ranges::find_if(keys, [&](auto name) { return EqualsIgnoringCase(name, key); });
            if (found == keys.end())
                return;
            const MemberReader& reader = members[found - keys.begin()];
            reader.read(value, reader.member);
        });
}
}
