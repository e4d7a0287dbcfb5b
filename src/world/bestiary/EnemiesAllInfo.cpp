/*
 * Fills the bestiary window from the enemy catalogue. Opening it or tapping a tab leads to
 * ChooseScreen, which looks the page up by its number, fetches that page's definitions and writes
 * one row for each. The table of pages drives both the tabs and the lookup, so the two cannot
 * drift apart.
 */
#include "world/bestiary/EnemiesAllInfo.h"

#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "world/enemies/EnemyCatalogue.h"

namespace world
{
namespace
{
using state::MapTier;

struct Page
{
    const char* title;
    /// None for the dungeons.
    std::optional<MapTier> tier;
    // Not read for a page without a tier, as EnemiesOn returns the dungeon bosses before it gets
    // there.
    bool isOfBosses;
};

// The place in this table, counted from 0, is the tab's number: tab 3 gives the bosses of tier 2.
// A page added here gets its tab from PageTabs, but the array's size has to grow with it.
constexpr std::array<Page, 7> pages{{
    {"Enemies\nTier 1", MapTier::One, false},
    {"Bosses\nTier 1", MapTier::One, true},
    {"Enemies\nTier 2", MapTier::Two, false},
    {"Bosses\nTier 2", MapTier::Two, true},
    {"Enemies\nTier 3", MapTier::Three, false},
    {"Bosses\nTier 3", MapTier::Three, true},
    {"Dungeon\nBosses", std::nullopt, true},
}};

std::vector<shell::Tabs::Tab> PageTabs()
{
    std::vector<shell::Tabs::Tab> tabs;
    tabs.reserve(pages.size());
    for (const Page& page : pages)
        tabs.push_back({.text = page.title});
    return tabs;
}

std::vector<EnemyDefinition> EnemiesOn(const Page& page, const EnemyCatalogue& catalogue)
{
    // The tier must be checked before it is dereferenced below, since reading an empty optional is
    // undefined behaviour.
    if (!page.tier)
        return catalogue.dungeonBosses;
    return page.isOfBosses ? catalogue.GetBosses(*page.tier) : catalogue.GetEnemiesList(*page.tier);
}
}

void EnemiesAllInfo::Row::Describe(const EnemyDefinition& enemy)
{
    using engine::FormatGrouped;
    using engine::GetNumberFormat;

    portrait.SetFigure(enemy.look.skeleton, enemy.look.skins);
    nameText.SetText(enemy.enemyName);
    hpText.SetText("<sprite=0>HP: " + GetNumberFormat(enemy.maxHealth));
    damageText.SetText("<sprite=0>Damage: " + GetNumberFormat(enemy.damage));
    coinText.SetText("<sprite=0>Coin: " + GetNumberFormat(enemy.coinReward));
    expText.SetText("<sprite=0>Exp: " + GetNumberFormat(enemy.expReward));
    gemText.SetText("<sprite=0>Gem: " + FormatGrouped(enemy.gemReward));
    rankPointsText.SetText("<sprite=0>Rank Points: " + FormatGrouped(enemy.rankPoints));
    armorText.SetText("<sprite=0>Armor: " + GetNumberFormat(enemy.enemyMaxArmor));
    // The chance is printed as it is stored, without scaling, so 5 reads %5.
    absorbChanceText.SetText("<sprite=0>Absorb Chance: %" + engine::FormatFixed(enemy.absorbChance));

    // A dungeon boss pays from its dungeon's table instead.
    for (shell::Label* reward : {&coinText, &expText, &gemText})
        reward->Show(!enemy.isDungeonBoss);
}

EnemiesAllInfo::EnemiesAllInfo(shell::Context& context, const EnemyCatalogue& catalogue)
    : context(context), catalogue(catalogue),
      bestiaryButton(
          context.ui.leftButtons, "bestiaryButton", [this] { OpenUI(); }, shell::ButtonColor::DarkBlue),
      background(context.root, "bestiary", context.sound),
      pageButtons(background, "bestiaryTabs", PageTabs(), shell::ButtonColor::DarkBlue,
                  [this](int page) { ChooseScreen(page); })
{
}

void EnemiesAllInfo::OpenUI()
{
    background.PopUp();
    ChooseScreen(0);
}

void EnemiesAllInfo::CloseUI()
{
    background.Close();
}

void EnemiesAllInfo::ChooseScreen(int page)
{
    context.sound.PlayButtonSound();
    const std::vector<EnemyDefinition> enemies = EnemiesOn(pages.at(page), catalogue);
    // Resized first, so that each definition has a row to be written to and none is left over from
    // a longer page.
    rows.Resize(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i)
        rows[i].Describe(enemies[i]);
    pageButtons.Choose(page);
}
}
