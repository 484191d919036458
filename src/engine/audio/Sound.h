#pragma once

#include "engine/audio/Decoder.h"

#include <vector>

namespace Engine {

/// The contents of an Ogg Vorbis or WAV file. A short sound is decoded once, when first played;
/// a long one stays encoded and is decoded bit by bit as it plays.
class Sound {
public:
    /// Throws when the file is damaged, cut short or of another kind.
    explicit Sound(FileBytes file);

    const SoundFormat& Format() const { return _format; }
    double Length() const { return static_cast<double>(_format.frames) / _format.rate; }

    std::unique_ptr<Decoder> Open();

private:
    std::unique_ptr<Decoder> OpenFile() const;

    FileBytes _file;
    SoundFormat _format;
    std::shared_ptr<std::vector<float>> _decoded;
};

} // namespace Engine
