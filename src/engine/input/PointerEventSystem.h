#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"

namespace Engine {

class Input;

/// Tells the objects under the pointer what it does.
class PointerEventSystem final : public Component {
public:
    /// The first of those that are running, which alone does the work; null when there is none.
    static PointerEventSystem* Current();

    /// Replaces `hits` with what every raycaster finds there, the front-most first.
    static void Raycast(Vec2 screen, std::vector<PointerHit>& hits);

    bool IsPointerOverObject() const { return !_hits.empty(); }

    /// For the frame.
    void Step(const Input& input);

    /// Before the handlers of a press, with the front-most object under it, or null.
    Event<SceneObject*> Pressed;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Hover(SceneObject* front);
    void Release(SceneObject* front);

    PointerEvent _event;
    std::vector<PointerHit> _hits;
    std::vector<Ref<SceneObject>> _hovered; // the front-most object and those above it
    Ref<SceneObject> _pressed;
};

} // namespace Engine
