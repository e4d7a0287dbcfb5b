#pragma once

#include "engine/core/Owner.h"
#include "engine/physics/Body.h"

/// Contacts along the world's one axis. A `Tag` is a kind of thing that can be touched, a `Collider` makes one object
/// touchable under a tag, and a `Trigger` is an area that notices the colliders of one tag:
///
///     Tag<Enemy> enemies{loop};
///     Collider<Enemy> collider{enemies, *this, body, {-0.8f, 0.8f}};
///     Trigger<Enemy> attackZone{enemies, body, {0, 2}, {.onEnter = [this](Enemy& enemy) { target = &enemy; }}};
namespace engine
{
/// A stretch of the axis relative to a body that looks right; it is mirrored when the body looks left.
struct Span
{
    float from;
    float to;
};

class ContactSet;

/// What colliders and triggers share.
class Area
{
public:
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    Span span;
    /// An area that is switched off leaves its contacts at the next physics step.
    bool isEnabled = true;

protected:
    Area(ContactSet& set, const Body& body, Span span) : span(span), set(set), body(body), travelled(body.travelledX) {}
    ~Area() = default;

    ContactSet& set;

private:
    friend class ContactSet;

    const Body& body;
    double travelled;
    // As of the current physics step.
    float left = 0;
    float right = 0;
    float moved = 0;
    bool isOn = false;
};

class ColliderBase : public Area
{
protected:
    ColliderBase(ContactSet& set, const Body& body, Span span);
    ~ColliderBase() = default;

    void Withdraw();
};

class TriggerBase : public Area
{
protected:
    enum class Contact
    {
        Enter,
        Stay,
        Leave
    };

    TriggerBase(ContactSet& set, const Body& body, Span span);
    virtual ~TriggerBase();
    virtual void Notify(Contact contact, ColliderBase& collider) = 0;

    /// In the order of their entry.
    std::vector<ColliderBase*> inside;

private:
    friend class ContactSet;
};

/// The colliders of one tag and the triggers that watch them. It must outlive both.
class ContactSet
{
public:
    explicit ContactSet(Loop& loop);

private:
    friend class ColliderBase;
    friend class TriggerBase;

    void Step();
    void Test(std::size_t triggerIndex);
    void Remove(ColliderBase& collider);

    // Handlers may destroy areas in the middle of a step, so a removed one leaves a null until the next.
    std::vector<ColliderBase*> colliders;
    std::vector<TriggerBase*> triggers;
    Owner owner;
};

template <class T>
class Tag : public ContactSet
{
public:
    using ContactSet::ContactSet;
};

/// Destroying a collider makes it leave its triggers at once, so declare it after the members that their handlers read.
template <class T>
class Collider : public ColliderBase
{
public:
    Collider(Tag<T>& tag, T& object, const Body& body, Span span) : ColliderBase(tag, body, span), object(object) {}
    ~Collider() { Withdraw(); }

    T& object;
};

/// In each physics step a trigger reports who left, then who entered, then who is inside. A collider that moved right
/// through it within one step still enters, and leaves in the next.
template <class T>
class Trigger final : public TriggerBase
{
public:
    struct Handlers
    {
        std::function<void(T&)> onEnter;
        std::function<void(T&)> onStay;
        std::function<void(T&)> onLeave;
    };

    Trigger(Tag<T>& tag, const Body& body, Span span, Handlers handlers = {})
        : TriggerBase(tag, body, span), handlers(std::move(handlers))
    {
    }

    /// Who is inside, in the order of their entry.
    std::vector<T*> Inside() const
    {
        std::vector<T*> objects;
        objects.reserve(inside.size());
        for (ColliderBase* collider : inside)
            objects.push_back(&ObjectOf(*collider));
        return objects;
    }

private:
    static T& ObjectOf(ColliderBase& collider) { return static_cast<Collider<T>&>(collider).object; }

    void Notify(Contact contact, ColliderBase& collider) override
    {
        const auto& handler = contact == Contact::Enter  ? handlers.onEnter
                              : contact == Contact::Stay ? handlers.onStay
                                                         : handlers.onLeave;
        if (handler)
            handler(ObjectOf(collider));
    }

    Handlers handlers;
};
}
