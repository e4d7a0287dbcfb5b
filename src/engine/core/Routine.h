#pragma once

#include <coroutine>
#include <utility>

namespace engine
{
/// `co_await Seconds{0.2f}` continues in the first later frame that is at least that much game time away.
struct Seconds
{
    float value;
};

/// `co_await NextFrame{}` continues in the next frame.
struct NextFrame
{
};

/// A timed routine: a coroutine that does nothing until an `Owner` starts it, and that ends with that owner.
///
/// Write routines as member functions and give them their arguments by value. A lambda's captures and anything passed
/// by reference may be gone after the first wait.
class [[nodiscard]] Routine
{
public:
    // The members in snake case are named by the language.
    struct promise_type
    {
        float wait = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds seconds)
        {
            wait = seconds.value;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

    /// Runs up to the next wait. Returns false when the routine has ended.
    bool Resume()
    {
        handle.resume();
        return !handle.done();
    }

    float Wait() const { return handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};
}
