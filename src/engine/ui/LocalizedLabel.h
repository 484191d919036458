#pragma once

#include "engine/locale/Localized.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Follows a localised string: the label on its object, if there is one, shows each translation, and its event
/// hears of it. Without a string it does nothing.
class LocalizedLabel final : public Component {
public:
    static void Describe(Type<LocalizedLabel>& type);

    const LocalizedString& String() const { return _string; }
    void SetString(LocalizedString string);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    LocalizedString _string;
    EditorEvent<std::string> _onChanged;
};

} // namespace Engine
