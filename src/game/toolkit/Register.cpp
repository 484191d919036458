/*
 * Adds the toolkit's types to the runtime's registry with one function, group by group: tweens,
 * layouts, widgets, navigation and menus. A type that is to join them needs its header above and
 * an `Add` in the function.
 */
#include "engine/scene/Runtime.h"
#include "game/toolkit/layouts/PyramidSorting.h"
#include "game/toolkit/layouts/RadialLayoutGroup.h"
#include "game/toolkit/layouts/ResponsiveGridLayout.h"
#include "game/toolkit/layouts/StuffedLayout.h"
#include "game/toolkit/menus/AnimationMenuElement.h"
#include "game/toolkit/menus/MenuManager.h"
#include "game/toolkit/navigation/HUDToggler.h"
#include "game/toolkit/navigation/MenuNavigation.h"
#include "game/toolkit/navigation/PageNavigation.h"
#include "game/toolkit/navigation/PanelRibbon.h"
#include "game/toolkit/navigation/Popup.h"
#include "game/toolkit/tweens/CanvasGroupFader.h"
#include "game/toolkit/tweens/TargetTweens.h"
#include "game/toolkit/tweens/TweenRectTransform.h"
#include "game/toolkit/tweens/TweenToggler.h"
#include "game/toolkit/widgets/ButtonAnimation.h"
#include "game/toolkit/widgets/FollowingUI.h"
#include "game/toolkit/widgets/Gauges.h"
#include "game/toolkit/widgets/InputWidgets.h"
#include "game/toolkit/widgets/MultiTextSetter.h"
#include "game/toolkit/widgets/RectTransformManipulator.h"
#include "game/toolkit/widgets/TogglerBase.h"
#include "game/toolkit/widgets/Togglers.h"

namespace Quorvel {

// The using directive stays inside the function, so names from `Pravik::UI` resolve here without
// spilling into the rest of `Quorvel`.
void RegisterToolkit(Engine::Runtime& runtime) {
    using namespace Pravik::UI;
    // Taken by reference, so that the additions land in the runtime's own registry.
    Engine::Types& types = runtime.GetTypes();

    types.Add<TweenBase>().Add<TweenFloatEvent>().Add<TweenRectTransform>().Add<TweenRotation>().Add<TweenScale>();
    types.Add<TweenTo>().Add<TweenToTransform>().Add<TweenUiColor>().Add<TweenToggler>().Add<CanvasGroupFader>();

    // The three groups on this line derive from the engine's `LayoutGroup`, which their
    // descriptions name as their base and which is not added here. The two types on the next line
    // are plain components that work as a pair: the sorting searches its children for the cards.
    types.Add<RadialLayoutGroup>().Add<ResponsiveGridLayout>().Add<StuffedLayout>();
    types.Add<SortableSelectable>().Add<PyramidSorting>();

    types.Add<ButtonAnimation>().Add<FollowingUI>().Add<UIGauge>().Add<SliderFill>().Add<ModulableSlideArea>();
    types.Add<UIFirstChildSelector>().Add<PressAnyKey>().Add<MultiTextSetter>().Add<RectTransformManipulator>();
    types.Add<Toggler>().Add<SpriteToggler>().Add<ImageAlphaToggle>();

    types.Add<ShowHideHandler>().Add<HUDToggler>().Add<Popup::PopupMessage>().Add<Popup::PopupUi>();
    types.Add<Navigation::MenuNavigationBase>().Add<Navigation::MenuNavigation>();
    types.Add<Navigation::PageNavigation>().Add<Navigation::AutoPageOpener>().Add<PanelRibbon>();

    // `Menu` looks for its elements by the base type `MenuElement`, of which
    // `AnimationMenuElement` is one kind.
    types.Add<Menu>().Add<MenuController>().Add<AnimationMenuElement>();
}

} // namespace Quorvel
