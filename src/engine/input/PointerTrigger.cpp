/*
 * Registers the six events as fields, each under its member's name without the underscore, so that
 * they can be described as data.
 */
#include "engine/input/PointerTrigger.h"

namespace Engine {

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("onEnter", &PointerTrigger::_onEnter)
        .Field("onExit", &PointerTrigger::_onExit)
        .Field("onDown", &PointerTrigger::_onDown)
        .Field("onDrag", &PointerTrigger::_onDrag)
        .Field("onUp", &PointerTrigger::_onUp)
        .Field("onClick", &PointerTrigger::_onClick);
}

} // namespace Engine
