/*
 * Finds out when stretches of one axis begin, continue and cease to overlap, and reports it to the
 * triggers through `Notify`. Areas enter themselves in their set when they are made; in the loop's
 * `Triggers` phase, `Step` drops the nulls, measures the areas and then tests the triggers in
 * turn. Handlers run in the middle of this and may make or destroy areas, so the loops go by index
 * and an area that dies is overwritten with null instead of being erased.
 */
#include "engine/physics/Triggers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{
ColliderBase::ColliderBase(ContactSet& set, const Body& body, Span span) : Area(set, body, span)
{
    set.colliders.push_back(this);
}

void ColliderBase::Withdraw()
{
    // `Collider` calls this from its own destructor, because the Leave handlers still read the
    // `object` of the derived class.
    set.Remove(*this);
}

TriggerBase::TriggerBase(ContactSet& set, const Body& body, Span span) : Area(set, body, span)
{
    set.triggers.push_back(this);
}

// Raises no Leave for those still inside. The null keeps the indices of a running step valid and
// tells `Test` that its trigger is gone.
TriggerBase::~TriggerBase()
{
    *std::ranges::find(set.triggers, this) = nullptr;
}

ContactSet::ContactSet(Loop& loop) : owner(loop)
{
    owner.On(Phase::Triggers, [this](float) { Step(); });
}

void ContactSet::Step()
{
    std::erase(colliders, nullptr);
    std::erase(triggers, nullptr);

    constexpr auto measure = [](Area* area)
    {
        const Body& body = area->body;
        const bool looksRight = body.facing >= 0;
        // At x = 10 a span of {0, 2} covers 10 to 12 when looking right, and 8 to 10 when looking
        // left.
        area->left = body.position.x + (looksRight ? area->span.from : -area->span.to);
        area->right = body.position.x + (looksRight ? area->span.to : -area->span.from);
        area->moved = static_cast<float>(body.travelledX - std::exchange(area->travelled, body.travelledX));
        area->isOn = area->isEnabled && body.isActive;
    };
    std::ranges::for_each(colliders, measure);
    std::ranges::for_each(triggers, measure);

    // A trigger that a handler adds has not been measured yet, so it waits for the next step.
    for (std::size_t i = 0, count = triggers.size(); i < count; ++i)
        if (triggers[i] != nullptr)
            Test(i);
}

void ContactSet::Test(std::size_t triggerIndex)
{
    using Contact = TriggerBase::Contact;
    TriggerBase& trigger = *triggers[triggerIndex];
    auto& inside = trigger.inside;

    const auto overlaps = [&trigger](const Area& other, float shift) {
        return other.left + std::min(shift, 0.0f) <= trigger.right &&
               other.right + std::max(shift, 0.0f) >= trigger.left;
    };
    const auto isInside = [&](const Area& other) { return trigger.isOn && other.isOn && overlaps(other, 0); };
    const auto hasCrossed = [&](const Area& other)
    {
        // Where the collider stood a step ago, seen from the trigger. It must have come from the far side.
        const float back = trigger.moved - other.moved;
        // A trigger resting at 0 to 2 and a collider now at 3 to 4 that moved by 5 give a `back`
        // of -5: it stood at -2 to -1, so it has crossed. Had it overlapped then, it would merely
        // be leaving.
        const bool wasInside = other.left + back <= trigger.right && other.right + back >= trigger.left;
        return trigger.isOn && other.isOn && !wasInside && overlaps(other, back);
    };
    const auto notifyAndSurvive = [&](Contact contact, ColliderBase& collider)
    {
        RunGuarded([&] { trigger.Notify(contact, collider); });
        // The handler may have destroyed the trigger, so look at its slot and not at `trigger`.
        return triggers[triggerIndex] != nullptr;
    };

    for (std::size_t i = 0; i < inside.size();)
    {
        ColliderBase* const collider = inside[i];
        if (isInside(*collider))
        {
            ++i;
            continue;
        }
        // Erased before the call, so that the handler no longer finds it inside. The next one
        // moves into its place, hence no `++i`.
        std::erase(inside, collider);
        if (!notifyAndSurvive(Contact::Leave, *collider))
            return;
    }
    for (std::size_t i = 0, count = colliders.size(); i < count; ++i)
    {
        ColliderBase* const collider = colliders[i];
        if (collider == nullptr || !(isInside(*collider) || hasCrossed(*collider)) ||
            std::ranges::find(inside, collider) != inside.end())
            continue;
        inside.push_back(collider);
        if (!notifyAndSurvive(Contact::Enter, *collider))
            return;
    }
    for (std::size_t i = 0; i < inside.size(); ++i) // A handler may shorten it.
        if (!notifyAndSurvive(Contact::Stay, *inside[i]))
            return;
}

void ContactSet::Remove(ColliderBase& collider)
{
    *std::ranges::find(colliders, &collider) = nullptr;
    // The slot in `colliders` is already null, so no trigger can take the collider in again while
    // these handlers run.
    for (std::size_t i = 0, count = triggers.size(); i < count; ++i)
        if (TriggerBase* trigger = triggers[i]; trigger != nullptr && std::erase(trigger->inside, &collider) > 0)
            RunGuarded([&] { trigger->Notify(TriggerBase::Contact::Leave, collider); });
}
}
