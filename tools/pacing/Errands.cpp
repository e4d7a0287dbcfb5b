/*
 * Runs the bot's errands on the game's screens: claiming rewards, learning skills, raising the
 * tier, and buying keys, potions and pets. The methods read `stats` to decide whether a visit is
 * worth it, then open a screen, tap and close it through `hands`. Loops check the stats or buttons
 * again after each purchase, because prices and funds move. Savings and RaiseTier share one notion
 * of the next tier, so coins held back from the shopper are there when the tier is bought.
 */
#include "pacing/Errands.h"

#include "economy/gemshop/GemShop.h"
#include "pacing/Hands.h"
#include "state/hub/StatsManager.h"
#include "world/dungeons/DungeonRewards.h"
#include "world/skills/TierUpgrades.h"

namespace pacing
{
namespace
{
using engine::Index;
using state::SkillType;

// The constructor chosen by the enum sets the type, so the table below needs no tag. The enum's
// index serves both as the place in the skill list and as the row on the screen.
struct Lesson
{
    constexpr Lesson(state::ActiveSkill id, int level) : type(SkillType::active), row(Index(id)), level(level) {}
    constexpr Lesson(state::PassiveSkill id, int level) : type(SkillType::passive), row(Index(id)), level(level) {}

    SkillType type;
    std::size_t row;
    int level;
};

using enum state::ActiveSkill;
using enum state::PassiveSkill;

/// Skills in the order in which they are learnt, each up to a level.
constexpr auto curriculum = std::to_array<Lesson>({{Health, 1},
                                                   {PhantomStrike, 2},
                                                   {Health, 4},
                                                   {BurningSword, 2},
                                                   {PhantomStrike, 5},
                                                   {Health, 8},
                                                   {BurningSword, 5},
                                                   {Damage, 10},
                                                   {MoveSpeed, 10},
                                                   {AttackSpeed, 10},
                                                   {Health, 15},
                                                   {DebuffThem, 5},
                                                   {Damage, 20},
                                                   {UnforeseeableRage, 5},
                                                   {Armor, 20},
                                                   {Health, 30},
                                                   {CritChance, 15},
                                                   {CritDamage, 20},
                                                   {Health, 100}});

/// For merging.
constexpr double gemsKept = 300;
/// For a dungeon key.
constexpr double gemsKeptFromPotions = 4000;

// Null at the highest tier and also while the level is too low, so no coins are held back for a
// tier that he could not buy yet.
const world::TierUpgrades::Cost* NextTier(const state::StatsManager& stats)
{
    const int tier = stats.GetCharacterTierLevel() + 1;
    if (tier > state::maxCharacterTier)
        return nullptr;
    const world::TierUpgrades::Cost& cost = world::TierUpgrades::CostOf(tier);
    return stats.GetLevel() >= cost.level ? &cost : nullptr;
}
}

void Errands::ClaimRewards()
{
    // A tap claims one gift, and the button stays lit while more are waiting.
    while (hands.IsLit("levelGiftButton"))
        hands.Tap("levelGiftButton");

    const std::array pages{std::pair{"campaignQuests", &stats.GetCampaignQuests()},
                           std::pair{"dailyQuests", &stats.GetDailyQuests()}};
    for (std::size_t page = 0; page < pages.size(); ++page)
    {
        const auto [list, quests] = pages[page];
        // Taps cost play time, so a page with nothing to claim is not opened.
        if (std::ranges::none_of(*quests, &state::Quest::isCompleted))
            continue;
        hands.Tap("questsButton");
        hands.Tap("questTabs", page);
        for (const state::Quest& quest : *quests)
            if (quest.isCompleted)
                hands.Tap(list, quest.id, "claim");
        hands.Tap("questsClose");
    }
}

void Errands::LearnSkills()
{
    // Starts from the top on every call; lessons already reached fall through. Health at level 4
    // passes the first Health lessons and is next raised by the one for 8.
    for (const Lesson& lesson : curriculum)
    {
        const state::Skill& skill = stats.GetSkills(lesson.type).at(lesson.row);
        const auto canLearn = [&]
        { return skill.level < lesson.level && stats.GetSkillPoints() >= skill.upgradePrice; };
        if (canLearn())
        {
            hands.Tap("skillsButton");
            hands.Tap("skillTabs", Index(lesson.type));
            // `skill` is a reference, so each tap's new level and price are seen here.
            while (canLearn())
                hands.Tap(lesson.type == SkillType::active ? "activeSkillRows" : "passiveSkillRows", lesson.row,
                          "upgradeButton");
            hands.Tap("skillsClose");
        }
        // Stops at the first unfinished lesson so that points gather for it instead of going to a
        // later, cheaper one.
        if (skill.level < lesson.level)
            return;
    }
}

void Errands::RaiseTier()
{
    const auto* cost = NextTier(stats);
    if (cost == nullptr || stats.GetCoin() < cost->coins)
        return;
    hands.Tap("skillsButton");
    hands.Tap("skillTabs/2");
    // Row 0 leads from tier 1 to tier 2, hence the current tier less one.
    hands.Tap("tierRows", stats.GetCharacterTierLevel() - 1, "upgradeButton");
    hands.Tap("tierUpgradeYes");
    hands.Tap("skillsClose");
}

double Errands::Savings(double reach) const
{
    const auto* cost = NextTier(stats);
    // With a cost of 1000 and 700 coins in hand, a reach of 250 gives 0, as 300 are lacking. A
    // reach of 400 gives 700 * 0.998 = 698.6. An infinite reach passes every gap.
    if (cost == nullptr || cost->coins - stats.GetCoin() > reach)
        return 0;
    // Pocket money keeps the merging going.
    constexpr double pocketMoney = 0.002;
    return std::min(cost->coins, stats.GetCoin() * (1 - pocketMoney));
}

bool Errands::GetKey(int dungeon)
{
    if (stats.GetStone(world::dungeonTables.at(dungeon).key) > 0)
        return true;
    // The reserve must still be there after the purchase: a key for 500 gems needs 800.
    if (stats.GetGem() < economy::GemShop::GetPrice(economy::DungeonKey{dungeon}) + gemsKept)
        return false;
    hands.Tap("shopButton");
    hands.Tap("shopTabs/0");
    hands.Tap("keys", dungeon, "buy");
    hands.Tap("shopClose");
    return true;
}

void Errands::DrinkPotions()
{
    if (stats.GetGem() < gemsKeptFromPotions)
        return;
    hands.Tap("potionsButton");
    for (const state::PotionId id : {state::PotionId::Exp, state::PotionId::Damage})
    {
        // Checked again for each potion, because the first may have taken the gems below the
        // reserve.
        if (stats.isPotionActive(id) || stats.GetGem() < gemsKeptFromPotions)
            continue;
        hands.Tap("potionTabs/1");
        // IsLit is false for a hidden button, so the tab has to be open before this question.
        if (hands.IsLit("potionUpgrades", Index(id), "buy"))
            hands.Tap("potionUpgrades", Index(id), "buy");
        hands.Tap("potionTabs/0");
        hands.Tap("potionsScreen/potions", Index(id), "buy");
    }
    hands.Tap("potionsClose");
}

void Errands::RaisePets()
{
    // Rates a pet by attack damage per egg: a gain of 6 for 3 eggs beats 10 for 10. Pets that eggs
    // do not buy, or that give no attack damage, rate 0.
    const auto damagePerEgg = [](const state::Pet& pet)
    {
        const double gain = state::FindBonus(pet.initialPetBonuses, state::BonusKey::AttackDamage).value_or(0);
        return pet.canBoughtWithEggs ? gain / state::getPetUpgradePrice(pet.petPrice, pet.petLevel) : 0;
    };
    hands.Tap("petsButton");
    while (true)
    {
        // Chosen anew each round because the price depends on the pet's level.
        const std::size_t row = Index(std::ranges::max_element(stats.GetPetsList(), {}, damagePerEgg)->id);
        // If the best pet is out of reach he keeps the eggs for it and does not buy a lesser one.
        if (!hands.IsLit("petsScreen/pets", row, "buy"))
            break;
        hands.Tap("petsScreen/pets", row, "buy");
        hands.Tap("petsConfirm/yes");
        hands.Tap("petUpgradeClose");
    }
    hands.Tap("petsClose");
}
}
