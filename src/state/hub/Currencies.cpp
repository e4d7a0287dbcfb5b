/*
 * Changes coins, gems, stones, enhancement charges, the piggy bank and the bat counters by signed
 * amounts, so the Set methods here add to a total and do not replace it. Whole numbers saturate,
 * while coins and gems refuse a sum that is not finite and then raise no event.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

#include <algorithm>

namespace state
{
namespace
{
constexpr int piggyBankWaitHours = 4;

/// Null for a type that has no charges.
int Stats::*Charges(EnhancementType type)
{
    switch (type)
    {
    case EnhancementType::damage: return &Stats::enhancementDamageCount;
    case EnhancementType::armorpen: return &Stats::enhancementArmorPenCount;
    default: return nullptr;
    }
}
}

void StatsManager::SetCoin(double amount)
{
    // The earned and spent events follow only an accepted change. A change of 0 goes out as spent,
    // with an amount of 0.
    if (Add(stats.coin, amount, "coin"))
    {
        onCoinUpdated.Raise(amount);
        (amount > 0 ? onCoinsEarned : onCoinsSpent).Raise(std::abs(amount));
    }
}

void StatsManager::SetGem(double amount)
{
    if (Add(stats.gem, amount, "gem"))
    {
        onGemUpdated.Raise(amount);
        (amount > 0 ? onGemsEarned : onGemsSpent).Raise(std::abs(amount));
    }
}

void StatsManager::AddPotionStone(Stone stone, int amount)
{
    Add(stats.stonesList.at(Index(stone)), amount);
    onStoneUpdated.Raise();
}

void StatsManager::UseEnhancement(EnhancementType type, float amount)
{
    if (!IsAcceptable(amount, "an enhancement"))
    {
        return;
    }
    if (const auto charges = Charges(type))
    {
        Add(stats.*charges, engine::SaturatingInt(static_cast<double>(amount)));
        // A negative amount takes charges away, and this keeps the count from going below zero: 2
        // charges and an amount of -5 end at 0.
        stats.*charges = std::max(stats.*charges, 0);
    }
    else
    {
        engine::LogWarning("Unhandled enhancement type: {}",
                           type == EnhancementType::none ? "none" : std::to_string(static_cast<int>(type)));
    }
    onEnhancementUsed.Raise();
}

float StatsManager::GetEnhancementCount(EnhancementType type) const
{
    const auto charges = Charges(type);
    return charges != nullptr ? static_cast<float>(stats.*charges) : 0;
}

void StatsManager::AddPiggyBankGem(int amount)
{
    int& gems = stats.currentPiggyBankGem;
    // A full bank is pulled back to the maximum and raises onPiggyBankUpdated alone.
    if (gems >= PIGGYBANKMAXGEM)
    {
        gems = PIGGYBANKMAXGEM;
    }
    else
    {
        gems = std::min(engine::SaturatingAdd(gems, amount), PIGGYBANKMAXGEM);
        onPiggyBankGemAdded.Raise(amount);
    }
    onPiggyBankUpdated.Raise();
}

void StatsManager::CollectPiggyBankTenPercent()
{
    // Integer division drops the remainder: 57 gems pay out 5 and leave 52. Fewer than 10 pay
    // nothing, yet the wait starts again. The end of the wait is stored here but not checked.
    const int payout = stats.currentPiggyBankGem / 10;
    SetGem(payout);
    Add(stats.currentPiggyBankGem, -payout);
    stats.piggyBankCanCollectTime = Now() + engine::TimeSpan::FromHours(piggyBankWaitHours);
    onPiggyBankUpdated.Raise();
}

void StatsManager::SetBatRune(int amount)
{
    Add(stats.batRunes, amount);
    onBatRuneChanged.Raise();
}

void StatsManager::SetBatExp(int amount)
{
    Add(stats.batExp, amount);
    if (stats.batExp >= BATEXPMAX)
    {
        onBatExpReachedToMax.Raise();
    }
}

void StatsManager::CollectBatRune()
{
    if (stats.batExp >= BATEXPMAX)
    {
        // Only one rune's worth is taken off, so experience beyond BATEXPMAX counts towards the
        // next rune.
        stats.batExp -= BATEXPMAX;
        SetBatRune(1);
    }
}
}
