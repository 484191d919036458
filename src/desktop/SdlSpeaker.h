#pragma once

#include "engine/host/Speaker.h"

#include <cstdint>
#include <string>

namespace Desktop {

/// The default sound device. Without one, or once it is unplugged, the game goes on in silence.
class SdlSpeaker final : public Engine::Speaker {
public:
    SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override;

    /// Why there is no sound; empty when there is.
    const std::string& Problem() const { return _problem; }

    std::optional<std::size_t> QueuedFrames() override;
    void Queue(std::span<const float> samples) override;

private:
    bool IsAlive() const;

    std::uint32_t _device = 0;
    std::string _problem;
};

} // namespace Desktop
