#pragma once

#include "engine/core/Describe.h"
#include "engine/skeleton/Pose.h"

namespace Engine {

class SkeletonData;

/// Keyed changes to a skeleton's pose, and named moments. Times are in seconds.
class Animation {
public:
    struct Moment {
        static void Describe(Type<Moment>& type);

        float time = 0;
        std::string name;
    };

    /// How much of it to apply.
    struct Strength {
        float alpha = 1;
        bool pictures = true, order = true;
    };

    static void Describe(Type<Animation>& type);

    /// Finds what the keys name. Throws on an unknown name, or keys out of order.
    void Resolve(std::string name, const SkeletonData& skeleton);

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }
    const std::vector<Moment>& Events() const { return _events; }

    /// Changes only what it has keys for. `setup` is the pose that its keys are relative to.
    void Apply(float time, Strength strength, const Pose& setup, Pose& pose) const;

private:
    using Keys = std::vector<Vec2>;

    struct BoneKeys {
        static void Describe(Type<BoneKeys>& type);

        Keys x, y, rotation, scaleX, scaleY;
        int bone = 0;
    };

    struct PictureKey {
        static void Describe(Type<PictureKey>& type);

        float time = 0;
        std::string show;
        int picture = SlotPose::NoPicture;
    };

    struct SlotKeys {
        static void Describe(Type<SlotKeys>& type);

        std::vector<PictureKey> pictures;
        Keys alpha;
        int slot = 0;
    };

    struct OrderKey {
        static void Describe(Type<OrderKey>& type);

        float time = 0;
        std::vector<std::string> front; // slots drawn over the others, in this order
        std::vector<int> order;
    };

    /// Checks that the keys' times rise, and makes the animation last until the last.
    template <class Key>
    void Cover(const std::vector<Key>& keys);

    std::string _name;
    float _duration = 0;
    OrderedMap<BoneKeys> _bones;
    OrderedMap<SlotKeys> _slots;
    std::vector<OrderKey> _order;
    std::vector<Moment> _events;
};

} // namespace Engine
