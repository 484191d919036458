#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/timeline/AnimationClip.h"

namespace Engine {

/// Poses an object from weighted animation clips. Where the weights on a field come to less than 1, the rest is
/// the value it had when its first clip was connected; a field without any weight is left alone.
/// Its owner lets go of it with `Retire`, since setting a field can run any code.
class AnimationMixer final : public Object {
public:
    /// The inputs start empty, at time 0 and weight 0.
    AnimationMixer(SceneObject& animated, int inputs);

    /// A curve whose object or component is missing is logged and left out.
    void Connect(int input, AnimationClip& clip);
    bool IsConnected(int input) const { return static_cast<bool>(_inputs.at(input).clip); }
    void SetWeight(int input, float weight) { _inputs.at(input).weight = weight; }
    void SetTime(int input, double seconds) { _inputs.at(input).time = seconds; }
    /// Whether its time has reached its clip's length.
    bool IsDone(int input) const;

    /// Sets the fields now.
    void Evaluate();
    /// From now on the inputs advance on unscaled time, and it evaluates itself every frame.
    void Play();
    void Stop();

    /// For the folder's registration.
    static void StepAll();

private:
    struct Input {
        Ref<AnimationClip> clip;
        double time = 0;
        float weight = 0;
    };

    struct Source {
        int input;
        std::size_t curve;
    };

    struct Field {
        Ref<Object> target;
        const Member* member;
        std::size_t width;
        Vec4 rest{0};
        Value scratch; // reused, so that a frame allocates nothing
        std::vector<Source> sources;
    };

    Field& FieldOf(const AnimationClip::FieldCurve& curve);
    void Apply(Field& field);

    Ref<SceneObject> _animated;
    std::vector<Input> _inputs;
    std::vector<Field> _fields;
    bool _playing = false;
};

} // namespace Engine
