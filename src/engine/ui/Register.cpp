/*
 * Makes the UI's component types known to a runtime and ties the UI into its frame. Selection
 * steps in the input phase, canvases are arranged in the layout phase, and overlays are drawn when
 * the rendering service calls its interface hook.
 */
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/TimeFreeze.h"
#include "engine/ui/UprightPlacement.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selection.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void RegisterUi(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<RectTransform>().Add<Canvas>().Add<CanvasGroup>().Add<ClipArea>();
    // Graphic stands before Label, and Selectable before Button below, whose descriptions name
    // them as their base.
    types.Add<Graphic>().Add<Image>().Add<Label>().Add<LocalizedLabel>();
    types.Add<LayoutGroup>().Add<StackLayout>().Add<SizeToContent>();
    types.Add<Selectable>().Add<Button>().Add<Slider>().Add<TextField>().Add<ScrollView>().Add<FocusScope>();
    types.Add<TimeFreeze>().Add<ScaleToFit>().Add<UprightPlacement>();

    // The steps capture nothing and look their service up on each run.
    runtime.AddStep(Phase::Input, [] { Service<Selection>().Step(); });
    runtime.AddStep(Phase::Layout, [] { Service<Canvases>().Arrange(); });
    Service<Rendering>().Interface.Add(nullptr, [](Painter& painter) { Service<Canvases>().DrawOverlays(painter); });
}

} // namespace Engine
