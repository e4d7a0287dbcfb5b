/*
 * Shows one row for each entry of dungeonTables and writes the pop-up that lists a dungeon's
 * rewards. The constructor sets what stays the same, such as names, figures, icons and tap
 * handlers. What depends on the player's stats is filled in only by UpdateDungeonUI, which
 * therefore has to run before the page is shown and after those stats change. Rows, dungeonTables
 * and the catalogue's dungeonBosses share one index from 0, so their order must agree.
 */
#include "world/maps/DungeonList.h"

#include "engine/text/FormatNumber.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"
#include "world/dungeons/DungeonRewards.h"
#include "world/enemies/EnemyCatalogue.h"
#include "world/enemies/EnemyModifiers.h"

#include <fmt/core.h>

namespace world
{
using engine::FormatFixed;
using engine::GetNumberFormat;

DungeonList::DungeonList(shell::Context& context, shell::Widget& page, const EnemyCatalogue& catalogue)
    : context(context), catalogue(catalogue), rows(page, "dungeonList")
{
    rows.Resize(dungeonTables.size());
    for (int i = 0; i < rows.Count(); ++i)
    {
        Row& row = rows[i];
        // The same icon marks the keys that the player holds and the price on the enter button.
        const std::string key = GetStoneIcon(dungeonTables[i].key);
        row.name.SetText(std::string(dungeonTables[i].name));
        row.boss.SetFigure(catalogue.dungeonBosses[i].look.skeleton);
        row.bossHp.SetIcon("icons/health");
        row.bossDamage.SetIcon("icons/damage");
        row.keys.SetIcon(key);
        // The two buttons count differently: in the first row, info opens dungeon 1 while enter
        // raises 0.
        row.info.OnTap([this, i] { OpenDungeonInfo(i + 1); });
        row.enter.SetIcon(key);
        row.enter.SetText("<sprite=0>1");
        row.enter.OnTap([this, i] { onEnterDungeon.Raise(i); });
    }
}

void DungeonList::UpdateDungeonUI()
{
    for (int i = 0; i < rows.Count(); ++i)
    {
        Row& row = rows[i];
        // The modifiers are applied afresh to the catalogue's entry at each update, so the figures
        // follow the current stats and do not build on earlier results.
        const EnemyDefinition boss = WithModifiers(catalogue.dungeonBosses[i], context.stats);
        const int keys = context.stats.GetStone(dungeonTables[i].key);
        row.bossHp.SetText("<sprite=0>HP: " + GetNumberFormat(boss.maxHealth));
        row.bossDamage.SetText("<sprite=0>Damage: " + GetNumberFormat(boss.damage));
        row.keys.SetText(shell::CountText(keys));
        row.enter.SetOffered(keys >= 1, shell::ButtonColor::Green);
    }
}

void DungeonList::OpenDungeonInfo(int i)
{
    // Dungeon 1 is entry 0. The lookup comes before the window opens, so a number out of range
    // throws while the window is still untouched.
    const DungeonTable& table = dungeonTables.at(i - 1);
    dungeonInfoBackground.Open();
    dungeonInfoTitle.SetText(std::string(table.name));

    std::string name(table.name);
    // The name stands in the middle of a sentence, hence the lower case. The characters go in as
    // unsigned because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string text = "If you complete " + name + ", you will get below rewards.";
    // Generic, because some amounts come as plain numbers and others as text already formatted.
    // Eggs from 2 to 5 add a new line reading "-Eggs(2 to 5)", with the range in green.
    const auto addLine = [&text](const char* label, const auto& min, const auto& max)
    { text += fmt::format("\n-{}<color=green>({} to {})</color>", label, min, max); };
    addLine("Random potion stone", table.potionStones.min, table.potionStones.max);
    addLine("Eggs", table.eggs.min, table.eggs.max);
    addLine("Gems", FormatFixed(table.gems.min), FormatFixed(table.gems.max));
    addLine("Coins", GetNumberFormat(table.coins.min), GetNumberFormat(table.coins.max));
    addLine("Exp", GetNumberFormat(table.exp.min), GetNumberFormat(table.exp.max));
    // The chest's tier is the dungeon's own number, and its count is a single figure taken from
    // the stats, not a range.
    text += fmt::format("\n-Item Chest Tier {}<color=green>({})</color>", i, GetDungeonChestCount(context.stats));
    dungeonInfoText.SetText(std::move(text));
}

void DungeonList::CloseDungeonInfo()
{
    dungeonInfoBackground.Close();
}
}
