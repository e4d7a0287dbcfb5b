/*
 * Fills and drives the souls panel. The constructor sets up what stays the same, the opener in row
 * 0 and the info list of all kinds. UpdateUI fills in the rest from the player's stats, on opening
 * and after each purchase. A tap leads to AddRandomSoul or Upgrade, which check the request, take
 * the soul stones through the panel, change the stats and refresh. No copy of the souls is kept
 * here, so a change made elsewhere shows only at the next UpdateUI.
 */
#include "economy/tiers/SoulsUI.h"

#include "economy/tiers/SoulsDatabase.h"
#include "shell/Context.h"
#include "state/items/ItemIcons.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using state::Stone;

constexpr int BASERANDOMOPENCOST = 1;

// An id without a kind clears the icon and both texts, so that a reused row keeps nothing of an
// earlier soul.
void Describe(UpgradeRow& row, state::SoulId id)
{
    const SoulKind* kind = FindSoulKind(id);
    row.icon.SetIcon(kind != nullptr ? fmt::format("icons/soul-{}", engine::Index(id)) : "");
    row.nameText.SetText(kind != nullptr ? kind->name : "");
    row.descriptionText.SetText(kind != nullptr ? kind->description : "");
}
}

SoulsUI::SoulsUI(shell::Context& context) : context(context)
{
    rows.Resize(1);
    UpgradeRow& opener = rows[0];
    opener.icon.SetIcon(GetStoneIcon(Stone::Soul));
    opener.nameText.SetText("Random Soul");
    opener.descriptionText.SetText("Opens one of the soul bonuses that you do not have yet.");
    opener.updateButton.OnTap([this] { AddRandomSoul(); });

    // Each kind goes to the row that its id names, so the ids must run from 0 without gaps for
    // every kind to have a row.
    infoRows.Resize(GetSoulsDatabase().size());
    for (const SoulKind& kind : GetSoulsDatabase())
        Describe(infoRows[engine::Index(kind.id)], kind.id);
}

void SoulsUI::OpenUI()
{
    UpdateUI();
    // The info window is closed apart from the panel, so it could still be showing from the last
    // visit.
    infoTab.Hide();
    background.OpenUI();
}

void SoulsUI::UpdateUI()
{
    const int balance = context.stats.GetStone(Stone::Soul);
    const std::vector<state::Soul>& owned = context.stats.GetSoulsList();
    soulsText.SetText(std::to_string(balance));
    // Row 0 is the opener, so the soul at index k sits in row k + 1.
    rows.Resize(owned.size() + 1);

    UpgradeRow& opener = rows[0];
    opener.levelText.SetText(fmt::format("{}/{}", owned.size(), GetSoulsDatabase().size()));
    if (GetIsAllSoulsUnlocked())
        opener.OfferNothing();
    else
        opener.Offer("Open", GetRandomOpenCost(), balance, shell::ButtonColor::Orange);

    for (std::size_t k = 0; k < owned.size(); ++k)
    {
        const state::Soul& soul = owned[k];
        UpgradeRow& row = rows[k + 1];
        Describe(row, soul.id);
        row.currentBonusText.SetText(fmt::format("Current level: <color=green>{}</color>", soul.currentLevel));
        row.ShowLevel(soul.currentLevel, soul.maxLevel, GetUpgradeCost(soul.currentLevel), balance);
        // The id is copied, but the row is held by reference and pulsed after a refresh, so rows
        // must stay in place when Resize adds another.
        row.updateButton.OnTap([this, id = soul.id, &row] { Upgrade(id, row); });
    }
}

void SoulsUI::AddRandomSoul()
{
    // The test for a full collection comes first, because Spend takes the stones at once. It also
    // ensures that there is a missing kind to draw below.
    if (GetIsAllSoulsUnlocked() || !background.Spend(Stone::Soul, GetRandomOpenCost()))
        return;

    std::vector<const SoulKind*> missing;
    for (const SoulKind& kind : GetSoulsDatabase())
        if (context.stats.GetSoul(kind.id) == nullptr)
            missing.push_back(&kind);
    // The draw is made among the missing kinds alone, so an owned soul cannot come up again.
    const SoulKind& chosen = *missing.at(context.random.Range(0, static_cast<int>(missing.size())));
    context.stats.AddSoulToSoulsList(chosen.Opened());

    background.PlayPurchaseSounds();
    context.ui.OpenPopUp("You successfully opened a random soul bonus!");
    UpdateUI();
    rows[0].Pulse();
}

void SoulsUI::Upgrade(state::SoulId id, UpgradeRow& row)
{
    const state::Soul* soul = context.stats.GetSoul(id);
    // A maxed row still has its tap handler, so the level is tested here, before any stones are
    // taken.
    if (soul == nullptr || soul->currentLevel >= soul->maxLevel ||
        !background.Spend(Stone::Soul, GetUpgradeCost(soul->currentLevel)))
        return;
    context.stats.UpgradeSoul(id);
    background.PlayPurchaseSounds();
    UpdateUI();
    row.Pulse();
}

int SoulsUI::GetUpgradeCost(int level)
{
    // The price is that of leaving the given level: going from level 3 to 4 costs 3 stones.
    return level * BASEUPGRADECOST;
}

bool SoulsUI::GetIsAllSoulsUnlocked() const
{
    // Comparing the counts is enough only as long as the player's list holds no soul twice.
    return context.stats.GetSoulsList().size() >= GetSoulsDatabase().size();
}

int SoulsUI::GetRandomOpenCost() const
{
    // The price rises by one with each owned soul: the first costs 1, and with three owned the
    // fourth costs 4.
    return static_cast<int>(context.stats.GetSoulsList().size()) + BASERANDOMOPENCOST;
}

void SoulsUI::OpenSoulsInfo()
{
    if (background.IsLocked())
        return;
    infoTab.Open();
}

void SoulsUI::CloseSoulsInfo()
{
    infoTab.Close();
}
}
