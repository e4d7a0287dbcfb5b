/*
 * Spoils a reply's body in one of three ways: another body in its place, a few bytes overwritten,
 * or a few values swapped within the parsed JSON, which is then written out again. The ordered
 * JSON type keeps the members in their order, so that only the chosen values differ in content.
 */
#include "monkey/Garble.h"

#include "monkey/Pick.h"

#include <nlohmann/json.hpp>

namespace tools
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr const char* wrongBodies[] = {"", "null", "{}", "[]", "0", "<html><b>502 Bad Gateway</b></html>"};
constexpr char wrongBytes[] = {'\0', '\xFF', '\xC3', '"', '\\', '{', ']', '<'};
constexpr const char* wrongKinds[] = {"null", "true", "[]", "{}", "[null]", "\"\"", "0.5"};
constexpr const char* oddNumbers[] = {"0", "-1", "1", "12", "23", "99", "2147483647", "-2147483648"};
constexpr const char* oddFractions[] = {"0.0", "-1.0", "5e-324", "1e39", "1.7e308", "-1.7e308"};
constexpr const char* oddTimes[] = {"0001-01-01T00:00:01", "1970-01-01T00:00:00-14:00", "9999-12-31T23:59:59Z"};
constexpr const char* oddTexts[] = {"", "<sprite=99><color=red>{0}%1", "\n\n\u202E\u00E9\U0001F600"};

// Gathers pointers to all values below the parent, containers as well as what they hold. What
// "jsonData" contains is not entered, though that value may itself be replaced whole.
void CollectValues(Json& parent, std::vector<Json*>& values)
{
    for (const auto& member : parent.items())
    {
        values.push_back(&member.value());
        if (member.value().is_structured() && member.key() != "jsonData")
            CollectValues(member.value(), values);
    }
}

Json Unlikely(const Json& value, engine::Random& random)
{
    constexpr int longText = 3000;
    // Nine numbers in ten stay numbers, whole or fractional as before, so that they get past a
    // check of the type and reach the code that uses them.
    if (value.is_number() && random.Chance(0.9f))
        return Json::parse(value.is_number_float() ? Pick(random, oddFractions) : Pick(random, oddNumbers));
    if (!value.is_string() || random.Chance(0.2f))
        return Json::parse(Pick(random, wrongKinds));
    // Only strings come this far. One that ends in Z is taken for a time.
    if (value.get<std::string>().ends_with('Z'))
        return Pick(random, oddTimes);
    return random.Chance(0.25f) ? std::string(longText, 'W') : Pick(random, oddTexts);
}
}

std::string Garble(std::string body, engine::Random& random)
{
    // With false as its last argument, parse returns a discarded value instead of throwing. That
    // is no object, so a body that is not JSON is replaced whole.
    Json document = Json::parse(body, nullptr, false);
    if (!document.is_object() || document.empty() || random.Chance(0.15f))
        return Pick(random, wrongBodies);
    if (random.Chance(0.15f))
    {
        // One to three bytes. The body cannot be empty here, since it was parsed as an object with
        // members.
        for (int count = random.Range(1, 4); count > 0; --count)
            Pick(random, body) = Pick(random, wrongBytes);
        return body;
    }
    for (int count = random.Range(1, 4); count > 0; --count)
    {
        // Gathered anew each time, because replacing a container destroys the values that older
        // pointers lead to. There is always one to pick: the top object itself is not replaced and
        // keeps its members.
        std::vector<Json*> values;
        CollectValues(document, values);
        Json& value = *Pick(random, values);
        value = Unlikely(value, random);
    }
    return document.dump();
}
}
