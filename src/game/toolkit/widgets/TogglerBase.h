#pragma once

#include "engine/ui/Image.h"

#include <algorithm>

namespace Pravik::UI {

/// Switches one member of a list on and the others off.
template <class T>
class TogglerBase : public Engine::Component {
public:
    static void Describe(Engine::Type<TogglerBase>& type) {
        type.Field("objects", &TogglerBase::objects)
            .Field("onToggle", &TogglerBase::onToggle)
            .Operation("ToggleTo", [](TogglerBase& self, int index) { self.ToggleTo(index); })
            .Operation("ToggleTo", [](TogglerBase& self, Engine::Ref<T> target) { self.ToggleTo(target); })
            .Operation("InverseAll", &TogglerBase::InverseAll);
    }

    /// An index outside the list changes nothing.
    void ToggleTo(int index) {
        if (index < 0 || index >= std::ssize(objects))
            return;
        for (int i = 0; i < std::ssize(objects); ++i)
            Toggle(*objects[i], i == index);
        onToggle.Raise();
    }

    /// A target outside the list switches every member off, without `onToggle`.
    void ToggleTo(Engine::Ref<T> target) {
        for (const Engine::Ref<T>& member : objects)
            Toggle(*member, member == target);
        if (std::ranges::find(objects, target) != objects.end())
            onToggle.Raise();
    }

    void InverseAll() {
        for (const Engine::Ref<T>& member : objects)
            Inverse(*member);
    }

protected:
    virtual void Toggle(T& obj, bool on) = 0;
    virtual void Inverse(T& obj) = 0;

private:
    std::vector<Engine::Ref<T>> objects;
    Engine::EditorEvent<> onToggle;
};

/// Shows one image of a group. Any alpha above 0 counts as on.
class ImageAlphaToggle final : public TogglerBase<Engine::Image> {
    void Toggle(Engine::Image& image, bool on) override { image.color.a = on ? 1 : 0; }
    void Inverse(Engine::Image& image) override { Toggle(image, image.color.a == 0); }
};

} // namespace Pravik::UI
