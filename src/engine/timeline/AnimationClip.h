#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Keyed values for described fields of an object and of those below it.
/// Numbers, vectors and colours glide from key to key; any other value changes at its key.
class AnimationClip final : public Asset {
public:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        Value value;
        EaseKind ease = EaseKind::Linear; // of the way to this key

        // Worked out on loading.
        Value resolved;
        Vec4 numbers{0};
    };

    struct FieldCurve {
        static void Describe(Type<FieldCurve>& type);

        /// The last key at or before the time, or else the first.
        const Key& KeyAt(double time) const;
        Vec4 NumbersAt(double time) const;

        std::string object; // a path of names from the animated object; empty for that one itself
        std::string field;  // "Type.member"
        std::vector<Key> keys;

        // Worked out on loading.
        const TypeInfo* type = nullptr;
        const Member* member = nullptr;
        std::size_t width = 0; // how many numbers glide
    };

    static void Describe(Type<AnimationClip>& type);

    /// Puts the numbers of a float, a vector or a colour in `numbers` and returns their count; 0 for other values.
    static std::size_t ReadNumbers(const Value& value, Vec4& numbers);

    /// Seconds: the time of its last key.
    double Length() const;

    std::vector<FieldCurve> curves;

private:
    void OnValidate() override;
};

} // namespace Engine
