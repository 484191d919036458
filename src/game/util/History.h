#pragma once

#include "engine/core/Event.h"

#include <algorithm>

namespace Quorvel {

/// Where a navigator has been. `T` is a `Ref`, or anything else whose default value means none.
template <class T>
class History {
public:
    explicit History(bool allowMultipleInstance) : _allowMultipleInstance(allowMultipleInstance) {}

    bool AllowMultipleInstance() const { return _allowMultipleInstance; }
    const T& Present() const { return _present; }
    bool HasPast() const { return !_past.empty(); }
    /// What `Undo` would go back to. Only with a past.
    const T& Previous() const { return _past.back(); }

    /// Without repeats, going to a value of the past rewinds to where it was the present.
    void Do(T milestone) {
        if (_present && (_allowMultipleInstance || _present != milestone)) {
            const auto earlier = std::find(_past.begin(), _past.end(), milestone);
            if (_allowMultipleInstance || earlier == _past.end())
                _past.push_back(_present);
            else
                _past.erase(earlier, _past.end());
        }
        _present = std::move(milestone);
    }

    /// Without a past, the present is cleared.
    T Undo() { return _present = Take(_past, OnUndo); }
    T Redo() { return _futur.empty() ? T{} : (_present = Take(_futur, OnRedo)); }

    void FlushPast() { _past.clear(); }
    void FlushFutur() { _futur.clear(); }
    void Clear() {
        FlushPast();
        _present = T{};
        FlushFutur();
    }

    Engine::Event<> OnUndo, OnRedo; // raised before the step

private:
    static T Take(std::vector<T>& stack, const Engine::Event<>& announcement) {
        if (!stack.empty())
            announcement.Raise();
        if (stack.empty()) // a handler may have flushed it
            return T{};
        T top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    bool _allowMultipleInstance;
    std::vector<T> _past, _futur;
    T _present{};
};

} // namespace Quorvel
