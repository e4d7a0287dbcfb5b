#pragma once

#include "engine/json/Record.h"
#include "engine/time/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// Records to and from JSON. The library behind it stays in Json.cpp, because it is slow to compile.
///
/// Writing is compact, in member order, with null for what is absent, a decimal point on whole doubles, floats in their
/// shortest form and enumerations as numbers. Reading matches keys without regard to case, ignores those it does not
/// know and leaves a member alone whose key is missing; a value of the wrong kind or out of range throws `JsonError`.
/// Another type joins in by specialising `JsonCodec`, and a dictionary's key type by specialising `JsonKey`.
namespace engine
{
class JsonError : public std::runtime_error
{
public:
    explicit JsonError(const std::string& problem) : JsonError("", problem) {}

    /// The same error as seen from the object or array that holds the faulty value under `key`.
    JsonError Inside(std::string_view key) const;

private:
    JsonError(const std::string& path, const std::string& problem);

    std::string path;
    std::string problem;
};

/// One value of a document that is being read.
class JsonValue
{
public:
    /// Parses `text` and hands its value to `read`.
    static void Parse(std::string_view text, const std::function<void(JsonValue)>& read);

    bool IsNull() const;
    bool IsString() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    const std::string& AsString() const;

    /// This value as compact JSON text.
    std::string Dump() const;

    void ForEachElement(const std::function<void(JsonValue)>& read) const;
    void ForEachMember(const std::function<void(const std::string& key, JsonValue)>& read) const;

private:
    explicit JsonValue(const nlohmann::ordered_json& value) : value(&value) {}

    const nlohmann::ordered_json* value;
};

/// Builds a compact document from left to right and puts in the commas.
class JsonWriter
{
public:
    /// A value that is JSON text already.
    void Raw(std::string_view json);
    void Number(double value);
    void Number(float value);
    void String(std::string_view value);
    void Key(std::string_view key);
    void Open(char bracket);
    void Close(char bracket);

    std::string text;

private:
    bool needsComma = false;
};

template <class T>
struct JsonCodec;

template <class T>
void Write(JsonWriter& writer, const T& value)
{
    JsonCodec<T>::Write(writer, value);
}

template <class T>
void Read(JsonValue json, T& value)
{
    JsonCodec<T>::Read(json, value);
}

/// Throws `JsonError` for a number that is not finite, which no reader would accept.
template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    Write(writer, value);
    return std::move(writer.text);
}

template <class T>
T FromJson(std::string_view text)
{
    T value{};
    JsonValue::Parse(text, [&value](JsonValue json) { Read(json, value); });
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text)
{
    try
    {
        return FromJson<T>(text);
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

#define ENGINE_JSON_CODEC(Type)                                                                                        \
    template <>                                                                                                        \
    struct JsonCodec<Type>                                                                                             \
    {                                                                                                                  \
        static void Write(JsonWriter& writer, const Type& value);                                                      \
        static void Read(JsonValue json, Type& value); /* NOLINT(bugprone-macro-parentheses) */                        \
    }

/// A value of any kind, kept as its JSON text.
struct RawJson
{
    std::string text = "null";
};

ENGINE_JSON_CODEC(bool);
ENGINE_JSON_CODEC(int);
ENGINE_JSON_CODEC(std::int64_t);
ENGINE_JSON_CODEC(float);
ENGINE_JSON_CODEC(double);
ENGINE_JSON_CODEC(std::string); // Reads null as the empty text.
ENGINE_JSON_CODEC(DateTime);
ENGINE_JSON_CODEC(RawJson);

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T>
{
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "Any int must be a value of the enumeration.");

    static void Write(JsonWriter& writer, T value) { engine::Write(writer, static_cast<int>(value)); }
    static void Read(JsonValue json, T& value) { value = static_cast<T>(json.AsInteger(INT32_MIN, INT32_MAX)); }
};

template <class T>
struct JsonCodec<std::optional<T>>
{
    static void Write(JsonWriter& writer, const std::optional<T>& value)
    {
        value ? engine::Write(writer, *value) : writer.Raw("null");
    }

    static void Read(JsonValue json, std::optional<T>& value)
    {
        value.reset();
        if (!json.IsNull())
            engine::Read(json, *(value = T{}));
    }
};

/// Reads null as the empty list.
template <class T>
struct JsonCodec<std::vector<T>>
{
    static void Write(JsonWriter& writer, const std::vector<T>& list)
    {
        writer.Open('[');
        for (const auto& element : list)
            engine::Write<T>(writer, element);
        writer.Close(']');
    }

    static void Read(JsonValue json, std::vector<T>& list)
    {
        list.clear();
        if (json.IsNull())
            return;
        json.ForEachElement(
            [&list](JsonValue item)
            {
                T element{};
                engine::Read(item, element);
                list.push_back(std::move(element));
            });
    }
};

template <class Key>
struct JsonKey;

template <>
struct JsonKey<std::string>
{
    static std::string_view Write(const std::string& key) { return key; }
    static std::string Read(const std::string& key) { return key; }
};

/// Reads null as the empty dictionary.
template <class Key, class Value>
struct JsonCodec<Dictionary<Key, Value>>
{
    static void Write(JsonWriter& writer, const Dictionary<Key, Value>& dictionary)
    {
        writer.Open('{');
        for (const auto& [key, value] : dictionary)
        {
            writer.Key(JsonKey<Key>::Write(key));
            engine::Write(writer, value);
        }
        writer.Close('}');
    }

    static void Read(JsonValue json, Dictionary<Key, Value>& dictionary)
    {
        dictionary = {};
        if (!json.IsNull())
            json.ForEachMember([&dictionary](const std::string& key, JsonValue value)
                               { engine::Read(value, dictionary[JsonKey<Key>::Read(key)]); });
    }
};

namespace detail
{
struct MemberReader
{
    void* member;
    void (*read)(JsonValue, void*);
};

template <class T>
void ReadErased(JsonValue json, void* member)
{
    Read(json, *static_cast<T*>(member));
}

std::string_view TakeName(std::string_view& names);
void ReadMembers(JsonValue json, std::string_view names, std::span<const MemberReader> members);
}

template <class T>
    requires requires { typename T::IsRecord; }
struct JsonCodec<T>
{
    static void Write(JsonWriter& writer, const T& record)
    {
        writer.Open('{');
        record.VisitMembers([&writer](std::string_view names, const auto&... members)
                            { ((writer.Key(detail::TakeName(names)), engine::Write(writer, members)), ...); });
        writer.Close('}');
    }

    static void Read(JsonValue json, T& record)
    {
        record.VisitMembers(
            [json]<class... Members>(std::string_view names, Members&... members)
            {
                const detail::MemberReader readers[] = {{&members, detail::ReadErased<Members>}...};
                detail::ReadMembers(json, names, readers);
            });
    }
};
}
