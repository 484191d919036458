#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// Frame lengths are floats: without some slack, 120 frames of 1/60 s might fall just short of 2 s.
constexpr double Slack = 1e-5;

} // namespace

Routine::~Routine() {
    if (_coroutine)
        _coroutine.destroy();
}

void Routine::InnerWait::await_resume() const {
    if (inner.promise().failure)
        std::rethrow_exception(inner.promise().failure);
}

Routine::Wait Routine::promise_type::await_transform(NextFrame) {
    return running->WaitUntil(RunningRoutine::Until::Frame);
}

Routine::Wait Routine::promise_type::await_transform(EndOfFrame) {
    return running->WaitUntil(RunningRoutine::Until::EndOfFrame);
}

Routine::Wait Routine::promise_type::await_transform(Seconds wait) {
    return running->WaitUntil(RunningRoutine::Until::Time, Time::Now() + wait.length);
}

Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) {
    if (!other)
        return {!running->_ended};
    other->_waiters.emplace_back(running);
    return running->WaitUntil(RunningRoutine::Until::Other);
}

Routine::InnerWait Routine::promise_type::await_transform(Routine&& inner) {
    promise_type& promise = inner._coroutine.promise();
    promise.running = running;
    promise.outer = Coroutine::from_promise(*this);
    running->_innermost = inner._coroutine;
    return {{}, inner._coroutine};
}

RunningRoutine::RunningRoutine(const Object& host, std::string_view name, Routine routine)
    : _host(host.GetHandle()), _name(name), _routine(std::move(routine)), _innermost(_routine._coroutine) {
    _innermost.promise().running = this;
}

void RunningRoutine::Stop() {
    End(false);
}

Routine::Wait RunningRoutine::WaitUntil(Until until, double time) {
    _until = until;
    _time = time - Slack;
    _since = Time::Frame();
    return {};
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (_ended || endOfFrame != (_until == Until::EndOfFrame))
        return false;
    switch (_until) {
    case Until::EndOfFrame: return true;
    case Until::Frame: return Time::Frame() > _since;
    case Until::Time: return Time::Frame() > _since && !(Time::Now() < _time);
    default: return false;
    }
}

void RunningRoutine::Resume() {
    _until = Until::Nothing;
    while (!_ended && _until == Until::Nothing) {
        const Routine::Coroutine current = _innermost;
        current.resume();
        if (!current.done())
            continue;
        const Routine::promise_type& promise = current.promise();
        if (promise.outer && !_ended) {
            _innermost = promise.outer;
            continue;
        }
        if (promise.failure)
            Guarded(_host.Get(), [&] { std::rethrow_exception(promise.failure); });
        End(true);
    }
}

void RunningRoutine::End(bool finished) {
    if (std::exchange(_ended, true))
        return;
    Expire();
    for (const RoutineHandle& waiter : _waiters) {
        if (waiter && finished && waiter->_host.Get())
            waiter->Resume();
        else if (waiter)
            waiter->Stop();
    }
}

RoutineHandle Routines::Start(const Object& host, std::string_view name, Routine routine) {
    RunningRoutine& started = *_running.emplace_back(std::make_unique<RunningRoutine>(host, name, std::move(routine)));
    started.Resume();
    return started;
}

void Routines::Stop(const Object& host, std::string_view name) {
    for (const auto& routine : _running)
        if (routine->_host == host.GetHandle() && (name.empty() || routine->_name == name))
            routine->Stop();
}

void Routines::CallAfter(const Object& host, float seconds, std::function<void()> call) {
    _calls.push_back({host.GetHandle(), Time::Now() + seconds - Slack, Time::Frame(), std::move(call)});
}

void Routines::ResumeDue(bool endOfFrame) {
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        RunningRoutine& routine = *_running[i];
        if (!routine._host.Get())
            routine.Stop();
        else if (routine.IsDue(endOfFrame))
            routine.Resume();
    }
}

void Routines::Step() {
    ResumeDue(false);
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        if (Time::Frame() == _calls[i].since || Time::Now() < _calls[i].time)
            continue;
        if (const Object* host = std::exchange(_calls[i].host, {}).Get())
            Guarded(host, std::exchange(_calls[i].call, {}));
    }
}

void Routines::StepEndOfFrame() {
    ResumeDue(true);
}

void Routines::Sweep() {
    for (const auto& routine : _running)
        if (!routine->_host.Get())
            routine->Stop();
    std::erase_if(_running, [](const auto& routine) { return routine->_ended; });
    std::erase_if(_calls, [](const DelayedCall& call) { return !call.host.Get(); });
}

} // namespace Engine
