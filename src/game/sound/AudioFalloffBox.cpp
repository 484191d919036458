/*
 * Each frame the tracked object's offset from the box centre becomes a position value, which a
 * curve turns into a volume and, if wanted, a pan. The box's bounds are read once on enabling, so
 * a box that moves later is still heard at its old place. With a trigger, tracking runs from enter
 * to exit; without one it runs from enabling on.
 */
#include "game/sound/AudioFalloffBox.h"

namespace Quorvel {

using namespace Engine;

void AudioFalloffBox::Describe(Type<AudioFalloffBox>& type) {
    type.Field("_trackedObject", &AudioFalloffBox::_trackedObject)
        .Field("_elipsoidInterpolation", &AudioFalloffBox::_elipsoidInterpolation)
        .Field("_useTrigger", &AudioFalloffBox::_useTrigger)
        .Field("_resetOnExit", &AudioFalloffBox::_resetOnExit)
        .Field("_panStereo", &AudioFalloffBox::_panStereo)
        .Field("_falloffCurve", &AudioFalloffBox::_falloffCurve)
        .Field("_audioSource", &AudioFalloffBox::_audioSource)
        .Field("_minVolume", &AudioFalloffBox::_minVolume)
        .Field("_maxVolume", &AudioFalloffBox::_maxVolume)
        .Field("_box", &AudioFalloffBox::_box);
}

void AudioFalloffBox::OnValidate() {
    if (!_box)
        _box = Owner().Find<BoxCollider>();
    // The minimum is applied last and so wins: 0.5 and 0.2 give a maximum of 0.5, while 0.2 and
    // 1.5 give 1.
    _maxVolume = std::max(_minVolume, std::min(_maxVolume, 1.f));
}

void AudioFalloffBox::OnEnable() {
    _boxRect = _box->Bounds();
    _subRect = {0, 0, _boxRect.width / 2, _boxRect.height / 2};
    _tracking = !_useTrigger;
    if (_useTrigger)
        _audioSource->Stop();
}

void AudioFalloffBox::OnUpdate() {
    if (!_tracking || !_trackedObject)
        return;
    // Positions outside the box are negative and clamp to 0. With volumes 0.2 to 0.8, a straight
    // curve and a position of 0.5, the result is 0.5.
    _audioSource->SetVolume(_minVolume + _falloffCurve.Evaluate(Clamp01(PositionValue())) * (_maxVolume - _minVolume));
    if (_panStereo) {
        // The pan is positive while the box centre has the greater x, and it shrinks as the source
        // gets louder: volume 0.75 leaves 0.25.
        const float side = _boxRect.Center().x > _trackedObject->Position().x ? 1 : -1;
        _audioSource->SetPan(side * (1 - _audioSource->Volume()));
    }
}

float AudioFalloffBox::PositionValue() const {
    // A flat box has no half-size to divide by, so it counts as being on the edge.
    if (_subRect.width == 0 || _subRect.height == 0)
        return 0;
    // Measured in half-sizes: in a 10 by 4 box an offset of (2.5, 1) is (0.5, 0.5), which gives
    // 0.5 for the box and about 0.29 for the ellipsoid.
    const Vec2 out = glm::abs(Vec2(_trackedObject->Position()) - _boxRect.Center()) / _subRect.Size();
    // A ray from the centre leaves the box by the axis along which it is furthest out.
    return 1 - (_elipsoidInterpolation ? glm::length(glm::min(out, Vec2(1))) : std::max(out.x, out.y));
}

bool AudioFalloffBox::IsTracked(const Collider& other) const {
    return IsEnabled() && &other.GetTransform() == _trackedObject.Get();
}

void AudioFalloffBox::OnTriggerEnter(Collider& other) {
    if (!IsTracked(other))
        return;
    _audioSource->Play();
    _tracking = true;
}

void AudioFalloffBox::OnTriggerExit(Collider& other) {
    if (!IsTracked(other))
        return;
    if (_resetOnExit)
        _audioSource->Stop();
    else
        _audioSource->Pause();
    // From here on the volume and pan stay as the last update left them.
    _tracking = false;
}

} // namespace Quorvel
