/*
 * Builds and drives one duelist: his figure, his gear, his bars and the blow he deals. Entering a
 * fight loads all of these from a server record. A swing then plays an attack clip, whose damaging
 * event is passed on through onDamaging. Nothing here subtracts health at that point: a listener
 * has to call TakeDamage on the other fighter, handing over the attacker whose blow is read.
 * Whether the fight is over is for the caller to ask after each blow.
 */
#include "online/arena/ArenaFighter.h"

#include "engine/stage/Stage.h"
#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "net/Replies.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "state/record/Catalogue.h"
#include "world/HitEffects.h"
#include "world/hero/CameraFollow.h"

namespace online
{
namespace
{
using enum world::PlayerAnimations;
using engine::Vec2;

/// The share of a blow that gets through while the defender has armor left.
constexpr double armoredShare = 0.6;

constexpr float distanceFromMiddle = 2.3f;
constexpr float fighterScale = 1.25f;
/// Under his feet, where no number covers it.
constexpr float titleHeight = -0.5f;
constexpr Vec2 chest{0, 1.8f};
constexpr Vec2 armorNumberOffset{0, 3};
/// On top of the height at which an enemy's numbers appear.
constexpr Vec2 hitNumberOffset{0, 2};

// The player gets facing 1 and stands 2.3 left of the middle; the opponent gets -1, which turns
// the same formula into 2.3 right of it, so the two face each other.
engine::Body StandingPlace(ArenaFighter::Side side)
{
    const float facing = side == ArenaFighter::Side::Player ? 1 : -1;
    return {.position = {world::CameraFollow::arenaMiddle - facing * distanceFromMiddle, engine::groundLevel},
            .facing = facing,
            .scale = fighterScale,
            .isActive = false};
}

/// Unlike the hero's, a fighter's pace does not depend on his attack speed.
float TimeScale(world::PlayerAnimations state)
{
    constexpr float attackPace = 1.75f;
    constexpr float cheerPace = 1.8f;
    if (IsPlainAttack(state))
        return attackPace;
    return state == Buff ? cheerPace : 1;
}
}

// Ids outside the known ranges fall back to 0, or to 1 for the skin: melee id 55 is kept, while 56
// or -1 becomes 0. A skin replaces the separate pieces only if the record shows it and the item is
// found.
world::Gear OpponentGear(const net::ArenaStats& record)
{
    constexpr int lastMelee = 55;
    constexpr int lastArmor = 35;
    constexpr int lastShield = 36;
    constexpr int lastHelmet = 37;
    constexpr int lastBoot = 35;
    constexpr int lastSkin = 4;
    const auto within = [](int id, int last, int otherwise = 0) { return id >= 0 && id <= last ? id : otherwise; };

    const state::Item* skin = state::FindBaseItem(state::ItemType::Skin, within(record.skin_equipped_id, lastSkin, 1));
    if (record.skin_show == 1 && skin != nullptr)
        return world::Gear::OfSkin(*skin);
    return world::Gear::OfItems(
        within(record.melee_equipped_id, lastMelee), within(record.armor_equipped_id, lastArmor),
        within(record.shield_equipped_id, lastShield), within(record.helmet_equipped_id, lastHelmet),
        within(record.boot_equipped_id, lastBoot));
}

void ArenaFighter::Pool::Fill(double amount)
{
    current = maximum = amount;
    // Draining nothing redraws the bar and its text from the new values.
    Drain(0);
}

void ArenaFighter::Pool::Drain(double amount)
{
    current -= amount;
    SetValue(current, maximum);
    SetText(engine::GetNumberFormat(current) + "/" + engine::GetNumberFormat(maximum));
}

ArenaFighter::ArenaFighter(shell::Context& context, Side side)
    : context(context), body(StandingPlace(side)),
      figure(context.stage, body, engine::Layer::Hero, {world::heroSkeleton}), gearEquipper(context.stage, figure),
      plate(context.ui.arenaUIHolder, side == Side::Player ? "ownFighter" : "opponentFighter"), owner(context.loop)
{
    gearEquipper.SetTitleHeight(titleHeight);
    owner.Listen(figure.animator.onEvent,
                 [this](std::string_view event, std::string_view clip) { OnEventAnimation(event, clip); });
}

void ArenaFighter::Enter(const net::ArenaStats& record, const world::Gear& gear)
{
    blow = {record.damage, record.armor_pen, record.crit_chance, record.crit_damage};
    health.Fill(record.health);
    armor.Fill(record.armor);
    usernameText.SetText(engine::PlainText(record.username));
    trophiesText.SetText(shell::CountText(record.total_points));
    portrait.SetFigure(world::heroSkeleton, gear.Skins());
    // The gear goes on before the animation starts, because ChangeAnimation picks its clip by the
    // job of the gear being worn.
    gearEquipper.ApplySkinChanges(gear);
    body.isActive = true;
    ChangeAnimation(Idle);
}

void ArenaFighter::Leave()
{
    body.isActive = false;
}

void ArenaFighter::ChangeAnimation(world::PlayerAnimations state)
{
    // A blow or a cheer ends in the standing pose, which holds until the next one.
    figure.animator.Play(JobsAnimations(Worn().job, state), IsLooping(state), TimeScale(state));
}

void ArenaFighter::Swing()
{
    ChangeAnimation(context.random.Value() > 0.5f ? Attack1 : Attack2);
}

void ArenaFighter::OnEventAnimation(std::string_view event, std::string_view clip)
{
    if (event != world::damagingEvent)
        return;
    // Only the Warrior's first attack clip counts as the first attack. Its sound starts before the
    // listeners of onDamaging run, the other sound after them.
    const bool isFirstAttack = clip == JobsAnimations(world::Jobs::Warrior, Attack1);
    if (isFirstAttack)
        context.sound.PlayPlayerAttackSound(0);
    onDamaging.Raise();
    if (!isFirstAttack)
        context.sound.PlayPlayerAttackSound(1);
}

void ArenaFighter::TakeDamage(const ArenaFighter& attacker)
{
    double amount = attacker.blow.damage;
    // Armor is tested before it is drained, so the blow that breaks it is still softened. With 10
    // armor left, a blow of 100 damage and 20 armor penetration leaves -10 armor and does 60
    // damage; the next one does the full 100.
    if (armor.current > 0)
    {
        armor.Drain(attacker.blow.armorPen);
        world::ShowArmorNumber(context.stage, body.position + armorNumberOffset, body.facing, attacker.blow.armorPen);
        amount *= armoredShare;
    }
    // A critical chance of 0.25 needs a roll above 0.75. The multiplier applies after the armor's
    // share: 100 damage against armor with a critical damage of 2 becomes 60, then 120.
    const bool isCrit = context.random.Value() > 1 - attacker.blow.critChance;
    if (isCrit)
        amount *= attacker.blow.critDamage;
    health.Drain(amount);

    ShowHitNumber(context.stage, body.position + hitNumberOffset,
                  isCrit ? world::HitNumber::Critical : world::HitNumber::Plain, amount);
    world::PlayHitSparks(context.stage, body.position + chest);
    figure.Flash();
    plate.Pulse();
}
}
