#pragma once

namespace state
{
class StatsManager;
}

namespace pacing
{
class Hands;

/// What the bot does on the screens other than the market, the inventory and the books.
class Errands
{
public:
    Errands(Hands& hands, const state::StatsManager& stats) : hands(hands), stats(stats) {}

    // From the HUD.

    /// Quests and level gifts.
    void ClaimRewards();
    void LearnSkills();
    void RaiseTier();
    /// Buys the key if there is none and the gems allow it.
    bool GetKey(int dungeon);

    // Before their buildings.

    void DrinkPotions();
    void RaisePets();

    /// The coins to hold back for the next tier, if it lacks no more than `reach`.
    double Savings(double reach) const;

private:
    Hands& hands;
    const state::StatsManager& stats;
};
}
