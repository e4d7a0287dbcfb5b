/*
 * Turns the counters into JSON and back, and keeps each within the range of the type in which it
 * is written. A table gives every counter its key and unit by position, and reading, writing and
 * adding all look there by index. `FromJson` and `Subtract` change values through `Add`, so its
 * limits and its check for NaN hold for them too.
 */
#include "shell/analytics/AnalyticStats.h"

#include "engine/json/Json.h"

#include <cctype>

namespace shell
{
namespace
{
/// Written as an int, a double and a float.
enum class Unit
{
    Count,
    Amount,
    Seconds
};

// A row that names no unit is a `Count`.
struct Column
{
    std::string_view key;
    Unit unit = Unit::Count;
};

/// In the order of `Counter`.
constexpr auto columns = std::to_array<Column>({
    {"totalCoinsEarned", Unit::Amount},
    {"totalCoinsSpent", Unit::Amount},
    {"totalGemsEarned", Unit::Amount},
    {"totalGemsSpent", Unit::Amount},
    {"sessionsCount"},
    {"averageSessionLengthInSeconds", Unit::Seconds},
    {"totalPlayTimeInSeconds", Unit::Seconds},
    {"totalAutoFarmUsedInSeconds", Unit::Seconds},
    {"totalBatterySaverModeUsedInSeconds", Unit::Seconds},
    {"firstSkillUsed"},
    {"secondSkillUsed"},
    {"thirdSkillUsed"},
    {"fourthSkillUsed"},
    {"bronzeDungeonKeyBought"},
    {"silverDungeonKeyBought"},
    {"goldDungeonKeyBought"},
    {"damagePotionUsed"},
    {"armorPotionUsed"},
    {"attackSpeedPotionUsed"},
    {"moveSpeedPotionUsed"},
    {"expPotionUsed"},
    {"damagePotionUpgraded"},
    {"armorPotionUpgraded"},
    {"attackSpeedPotionUpgraded"},
    {"moveSpeedPotionUpgraded"},
    {"expPotionUpgraded"},
    {"firstPetUpgraded"},
    {"secondPetUpgraded"},
    {"thirdPetUpgraded"},
    {"fourthPetUpgraded"},
    {"fifthPetUpgraded"},
    {"swordsMerged"},
    {"armorsMerged"},
    {"shieldsMerged"},
    {"helmetsMerged"},
    {"bootsMerged"},
    {"skinsMerged"},
    {"itemMarketOpened"},
    {"leaderboardClicked"},
    {"questsOpened"},
    {"inventoryOpened"},
    {"messagesOpened"},
    {"piggyBankOpened"},
    {"soloBossOpened"},
    {"petsOpened"},
    {"piggyBankShaked"},
    {"booksNormalCollected"},
    {"booksThreeTimesCollected"},
    {"booksAddToBankCollected"},
});
// Catches a missing or surplus row, but not two rows that have changed places: those would swap
// the keys of two counters.
static_assert(columns.size() == counterCount);

// The limit holds on both sides of zero. For a `Count` it keeps the cast to int in `ToJson`
// defined.
double Largest(Unit unit)
{
    switch (unit)
    {
    case Unit::Count: return std::numeric_limits<int>::max();
    case Unit::Seconds: return std::numeric_limits<float>::max();
    case Unit::Amount: break;
    }
    return std::numeric_limits<double>::max();
}

// The letters pass as unsigned char because `std::tolower` is undefined for most negative values.
bool IsSameKey(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}

AnalyticStats AnalyticStats::FromJson(std::string_view text)
{
    AnalyticStats record;
    const auto readMember = [&record](const std::string& key, engine::JsonValue value)
    {
        // The value is added, not assigned: members "questsOpened" with 2 and "QUESTSOPENED" with
        // 3 match the same row and give 5.
        for (std::size_t i = 0; i < counterCount; ++i)
            if (IsSameKey(key, columns[i].key))
                record.Add(static_cast<Counter>(i), value.AsDouble());
    };
    engine::JsonValue::Parse(text, [&readMember](engine::JsonValue json) { json.ForEachMember(readMember); });
    return record;
}

std::string AnalyticStats::ToJson() const
{
    engine::JsonWriter writer;
    writer.Open('{');
    for (std::size_t i = 0; i < counterCount; ++i)
    {
        writer.Key(columns[i].key);
        switch (columns[i].unit)
        {
        // The cast cuts off a fraction: 2.9 is written as 2, while `values` still holds 2.9.
        case Unit::Count: engine::Write(writer, static_cast<int>(values[i])); break;
        case Unit::Amount: writer.Number(values[i]); break;
        case Unit::Seconds: writer.Number(static_cast<float>(values[i])); break;
        }
    }
    writer.Close('}');
    // A plain return would copy the text, as it is a member of a local and not a local itself.
    return std::move(writer.text);
}

void AnalyticStats::Add(Counter counter, double amount)
{
    const std::size_t index = engine::Index(counter);
    const double largest = Largest(columns.at(index).unit);
    // With a 32-bit int, a count of 2147483640 plus 10 stops at 2147483647. NaN is skipped because
    // no later addition could bring the counter back to a number.
    if (!std::isnan(amount))
        values[index] = std::clamp(values[index] + amount, -largest, largest);
}

void AnalyticStats::Subtract(const AnalyticStats& other)
{
    for (std::size_t i = 0; i < counterCount; ++i)
        Add(static_cast<Counter>(i), -other.values[i]);
}
}
