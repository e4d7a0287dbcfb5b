#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace shell
{
/// What the game counts about its own use. Each name is the counter's key in the file and on the server.
enum class Counter
{
    totalCoinsEarned,
    totalCoinsSpent,
    totalGemsEarned,
    totalGemsSpent,
    sessionsCount,
    averageSessionLengthInSeconds, ///< A total like the next one, despite the name.
    totalPlayTimeInSeconds,
    totalAutoFarmUsedInSeconds,
    totalBatterySaverModeUsedInSeconds,
    firstSkillUsed,
    secondSkillUsed,
    thirdSkillUsed,
    fourthSkillUsed, ///< Presses of the auto-hunt button.
    bronzeDungeonKeyBought,
    silverDungeonKeyBought,
    goldDungeonKeyBought,
    damagePotionUsed,
    armorPotionUsed,
    attackSpeedPotionUsed,
    moveSpeedPotionUsed,
    expPotionUsed,
    damagePotionUpgraded,
    armorPotionUpgraded,
    attackSpeedPotionUpgraded,
    moveSpeedPotionUpgraded,
    expPotionUpgraded,
    firstPetUpgraded,
    secondPetUpgraded,
    thirdPetUpgraded,
    fourthPetUpgraded,
    fifthPetUpgraded,
    swordsMerged,
    armorsMerged,
    shieldsMerged,
    helmetsMerged,
    bootsMerged,
    skinsMerged,
    itemMarketOpened,
    leaderboardClicked,
    questsOpened,
    inventoryOpened,
    messagesOpened,
    piggyBankOpened,
    soloBossOpened,
    petsOpened,
    piggyBankShaked,
    booksNormalCollected,
    booksThreeTimesCollected,
    booksAddToBankCollected,
};

inline constexpr std::size_t counterCount = engine::Index(Counter::booksAddToBankCollected) + 1;

/// A member of a family of counters that follows the order of an id: `Nth(Counter::firstPetUpgraded, pet)`.
template <class Id>
constexpr Counter Nth(Counter first, Id id)
{
    return static_cast<Counter>(static_cast<int>(first) + static_cast<int>(id));
}

/// The value of every counter.
class AnalyticStats
{
public:
    /// Throws `engine::JsonError`. Keys that it does not know are ignored, and missing ones are 0.
    static AnalyticStats FromJson(std::string_view text);
    std::string ToJson() const;

    double operator[](Counter counter) const { return values.at(engine::Index(counter)); }

    /// A counter stops at the largest value of the type in which it is written.
    void Add(Counter counter, double amount);
    void Subtract(const AnalyticStats& other);

private:
    std::array<double, counterCount> values{};
};
}
