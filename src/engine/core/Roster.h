#pragma once

#include "engine/core/Ref.h"

#include <algorithm>

namespace Engine {

/// The objects that a step of the frame visits, in the order they joined. They may join and leave during a visit.
template <class T>
class Roster {
public:
    void Add(T& object) {
        if (!_visits && _members.size() == _members.capacity())
            DropAbsent();
        _members.emplace_back(object);
    }

    void Remove(const T& object) {
        const auto found = std::find_if(_members.rbegin(), _members.rend(),
                                        [&](const Ref<T>& member) { return member.GetHandle() == object.GetHandle(); });
        if (found != _members.rend())
            *found = nullptr;
    }

    /// Those that join meanwhile wait for the next visit.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (!_visits)
            DropAbsent();
        const Visiting visiting(_visits);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i)
            if (T* member = _members[i].Get())
                visit(*member);
    }

private:
    struct Visiting {
        explicit Visiting(int& count) : visits(++count) {}
        ~Visiting() { --visits; }
        int& visits;
    };

    void DropAbsent() {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> _members;
    int _visits = 0;
};

} // namespace Engine
