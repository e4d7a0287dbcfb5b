#pragma once

#include "engine/core/Owner.h"

#include <memory>
#include <vector>

namespace engine
{
/// Owns objects that come and go, such as the enemies of a map. A destroyed object stays in place until the end of the
/// frame, so it is safe to destroy one from its own routine or from the middle of a walk over all of them.
template <class T>
class Population
{
public:
    explicit Population(Loop& loop) : owner(loop)
    {
        owner.On(Phase::Removal, [this](float) { Sweep(); });
    }

    template <class... Args>
    T& Spawn(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        return *members.emplace_back(Member{std::move(object)}).object;
    }

    void Destroy(const T& object)
    {
        DestroyIf([&object](const T& other) { return &other == &object; });
    }

    void DestroyAll()
    {
        DestroyIf([](const T&) { return true; });
    }

    template <class Predicate>
    void DestroyIf(Predicate predicate)
    {
        for (Member& member : members)
            if (!member.isDestroyed && predicate(*member.object))
                member.isDestroyed = hasDestroyed = true;
    }

    /// Visits the objects that are not destroyed, oldest first. Those spawned meanwhile are not visited.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        for (std::size_t i = 0, count = members.size(); i < count; ++i)
            if (!members[i].isDestroyed)
                visit(*members[i].object);
    }

    int Count() const
    {
        int count = 0;
        ForEach([&count](const T&) { ++count; });
        return count;
    }

private:
    struct Member
    {
        std::unique_ptr<T> object;
        bool isDestroyed = false;
    };

    void Sweep()
    {
        if (!std::exchange(hasDestroyed, false))
            return;
        // A destructor may call back into the population, so the list is put in order before any of them runs.
        std::vector<std::unique_ptr<T>> destroyed;
        for (Member& member : members)
            if (member.isDestroyed)
                destroyed.push_back(std::move(member.object));
        std::erase_if(members, [](const Member& member) { return member.isDestroyed; });
    }

    std::vector<Member> members;
    bool hasDestroyed = false;
    Owner owner;
};
}
