#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class RunningRoutine;

/// Absent once the routine has ended. Awaiting one waits for its end; if it is stopped, so is the waiter.
using RoutineHandle = Ref<RunningRoutine>;

// What a routine can `co_await`, besides another routine or a handle. Waits in seconds last at least one frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    explicit Seconds(double seconds) : length(seconds) {}
    double length;
};

/// A coroutine that a component hosts. It does nothing until started or awaited, and takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Wait {
        bool over = false;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct InnerWait : Wait {
        Coroutine inner;
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait await_transform(NextFrame);
        Wait await_transform(EndOfFrame);
        Wait await_transform(Seconds wait);
        Wait await_transform(RoutineHandle other);
        InnerWait await_transform(Routine&& inner);

        RunningRoutine* running = nullptr;
        Coroutine outer;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// A started routine, with the routines that it is awaiting in place.
class RunningRoutine final : public Object {
public:
    RunningRoutine(const Object& host, std::string_view name, Routine routine);

    /// From inside, the routine runs on to its next wait.
    void Stop();

private:
    friend class Routines;
    friend struct Routine::promise_type;
    enum class Until { Nothing, Frame, EndOfFrame, Time, Other };

    Routine::Wait WaitUntil(Until until, double time = 0);
    bool IsDue(bool endOfFrame) const;
    void Resume();
    void End(bool finished);

    Handle _host;
    std::string _name;
    Routine _routine;
    Routine::Coroutine _innermost;
    Until _until = Until::Nothing;
    double _time = 0;
    std::int64_t _since = 0; // the frame in which the wait began
    std::vector<RoutineHandle> _waiters;
    bool _ended = false;
};

/// Steps every routine and delayed call. Components reach it through their own methods.
class Routines {
public:
    RoutineHandle Start(const Object& host, std::string_view name, Routine routine);
    /// Those of that name, or with an empty name all of the host's.
    void Stop(const Object& host, std::string_view name = {});

    void CallAfter(const Object& host, float seconds, std::function<void()> call);

    void Step();
    void StepEndOfFrame();
    /// Frees what has ended. Only for when no routine is on the stack.
    void Sweep();

private:
    struct DelayedCall {
        Handle host;
        double time;
        std::int64_t since;
        std::function<void()> call;
    };

    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> _running;
    std::vector<DelayedCall> _calls;
};

} // namespace Engine
