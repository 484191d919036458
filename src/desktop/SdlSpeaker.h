#pragma once

#include "engine/host/Speaker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Desktop {

/// The default sound device. Without one, or once it is unplugged, the game goes on in silence.
/// Until it is opened, the game's clock sets the pace, and what is queued waits to be heard first.
class SdlSpeaker final : public Engine::Speaker {
public:
    SdlSpeaker() = default;
    SdlSpeaker(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override;

    /// Opening a device takes a while, which the first frame need not wait for. Once only.
    void Open();
    /// Why there is no sound; empty when there is, or before it is opened.
    const std::string& Problem() const { return _problem; }

    std::optional<std::size_t> QueuedFrames() override;
    void Queue(std::span<const float> samples) override;

private:
    bool IsAlive() const;

    bool _opened = false;
    std::uint32_t _device = 0;
    std::string _problem;
    std::vector<float> _waiting; // queued before it was opened
};

} // namespace Desktop
