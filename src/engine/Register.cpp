#include "engine/Register.h"

namespace Engine {

// Each is in its folder's Register.cpp. Steps of one phase run in this order.
void RegisterRender(Runtime& runtime);

void RegisterEngine(Runtime& runtime) {
    RegisterRender(runtime);
}

} // namespace Engine
