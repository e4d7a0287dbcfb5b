/*
 * Shows the worn items, the hero dressed in them and two lines of bonus totals, all read from the
 * player's stats. The constructor draws the cells, the hero and the merge bonus once, and from
 * then on events from the stats redraw them. Taps on filled cells are passed on through
 * onItemTapped.
 */
#include "economy/inventory/EquippedGear.h"

#include "economy/inventory/ItemTexts.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "world/hero/Gear.h"

#include <fmt/core.h>

namespace economy
{
using state::ItemType;

EquippedGear::EquippedGear(const shell::Context& context, shell::Widget& parent)
    : stats(context.stats), hero(parent, "inventoryHero"), cells(parent, "equippedSlots"),
      speechBubbleBonusText(parent, "mergeBonusText"), skinBonusesText(parent, "skinBonusesText"), owner(context.loop)
{
    // A cell's position is the index of its ItemType, so every lookup below depends on there being
    // one cell for each type.
    cells.Resize(state::allItemTypes.size());
    for (const ItemType type : state::allItemTypes)
    {
        cells[Index(type)].OnTap(
            [this, type]
            {
                // Looked up at the time of the tap, so the event carries what is worn now; an
                // empty cell raises nothing.
                if (const auto& item = stats.GetEquippedItem(type))
                    onItemTapped.Raise(*item);
            });
        UpdateItemEquippedUI(type);
    }
    UpdateHero();
    UpdateMergeBonusText();
    owner.Listen(stats.onItemEquipped, [this] { UpdateHero(); });
    // Only the cell of the changed kind is redrawn, but both totals are refreshed whatever the
    // kind.
    owner.Listen(stats.onInventoryUpdated,
                 [this](ItemType type)
                 {
                     UpdateMergeBonusText();
                     UpdateItemEquippedUI(type);
                     UpdateSkinAllBonusesText();
                 });
}

void EquippedGear::ShowSkinTotals(bool isShown)
{
    skinBonusesText.Show(isShown);
    // The constructor does not fill this text, so it is written here as well as on inventory
    // changes.
    UpdateSkinAllBonusesText();
}

void EquippedGear::Highlight(std::optional<ItemType> type)
{
    // An empty optional equals no type, so passing none clears every mark.
    for (const ItemType each : state::allItemTypes)
        cells[Index(each)].SetSelected(each == type);
}

void EquippedGear::UpdateItemEquippedUI(ItemType type)
{
    cells[Index(type)].Draw(type, stats.GetEquippedItem(type));
}

void EquippedGear::UpdateHero()
{
    hero.SetFigure(world::heroSkeleton, world::Gear::OfPlayer(stats).Skins());
    hero.Pulse();
}

void EquippedGear::UpdateMergeBonusText()
{
    speechBubbleBonusText.SetText(fmt::format("Merge damage bonus: <color=green>{}</color>",
                                              shell::PercentText(stats.GetItemMergeDamageBonus())));
}

void EquippedGear::UpdateSkinAllBonusesText()
{
    using enum state::BonusKey;
    const auto total = [this](state::BonusKey key)
    { return shell::PercentText(stats.GetAllSkinBonusesAggregatedByKey(key)); };
    skinBonusesText.SetText(fmt::format(
        "Your current total skin bonuses:\nCoin:{}\nExp:{}\nDamage:{}\nPvp damage:{}\nHealth:{}\nArmor pen:{}",
        total(Coin), total(Exp), total(Damage), total(PvpDamage), total(Health), total(ArmorPen)));
}
}
