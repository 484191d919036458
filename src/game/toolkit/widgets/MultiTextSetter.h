/*
 * SetText hands the same string to each label in the list that Describe exposes, in list order,
 * and with an empty list it does nothing.
 */
#pragma once

#include "engine/ui/Label.h"

namespace Quorvel {

/// Shows one text on several labels.
class MultiTextSetter final : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiTextSetter>& type) {
        type.Field("_texts", &MultiTextSetter::_texts).Operation("SetText", &MultiTextSetter::SetText);
    }

    void SetText(const std::string& content) {
        for (const auto& label : _texts)
            label->SetText(content);
    }

private:
    std::vector<Engine::Ref<Engine::Label>> _texts;
};

} // namespace Quorvel
