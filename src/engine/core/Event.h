#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine
{
/// Something that an object announces. Handlers run at once, in the order in which they subscribed, and a raise calls
/// the handlers as they stood when it began. A handler that throws ends the raise.
///
/// A listener that may die before the event subscribes through `Owner::Listen`.
template <class... Args>
class Event
{
public:
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The handler takes the event's arguments, or none.
    template <class Handler>
    Id Subscribe(Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            return Add(std::move(handler), {});
        else
            return Add([handler = std::move(handler)](const Args&...) mutable { handler(); }, {});
    }

    /// Subscribes for as long as `lifetime` has not expired.
    template <class Handler>
    Id Subscribe(const std::weak_ptr<void>& lifetime, Handler handler)
    {
        return Add(
            [lifetime, handler = std::move(handler)]([[maybe_unused]] const Args&... args) mutable
            {
                if (lifetime.expired())
                    return;
                if constexpr (std::is_invocable_v<Handler&, Args...>)
                    handler(args...);
                else
                    handler();
            },
            [lifetime] { return lifetime.expired(); });
    }

    void Unsubscribe(Id id)
    {
        auto next = LiveEntries();
        std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
        entries = std::move(next);
    }

    void Raise(const Args&... args) const
    {
        if (const auto current = entries)
            for (const Entry& entry : *current)
                entry.handler(args...);
    }

private:
    struct Entry
    {
        Id id;
        std::function<void(const Args&...)> handler;
        std::function<bool()> hasExpired;
    };

    Id Add(std::function<void(const Args&...)> handler, std::function<bool()> hasExpired)
    {
        auto next = LiveEntries();
        next->push_back({++lastId, std::move(handler), std::move(hasExpired)});
        entries = std::move(next);
        return lastId;
    }

    std::shared_ptr<std::vector<Entry>> LiveEntries() const
    {
        auto live = std::make_shared<std::vector<Entry>>();
        if (entries)
            for (const Entry& entry : *entries)
                if (!entry.hasExpired || !entry.hasExpired())
                    live->push_back(entry);
        return live;
    }

    // Replaced as a whole on every change, so that a raise under way keeps the list it began with.
    std::shared_ptr<const std::vector<Entry>> entries;
    Id lastId = 0;
};
}
