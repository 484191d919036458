#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Asset.h"
#include "engine/video/TheoraStream.h"

namespace Engine {

/// An ".ogv" file: Theora pictures, with or without Vorbis sound.
class VideoClip final : public Asset {
public:
    static void Describe(Type<VideoClip>& type);

    explicit VideoClip(const FileBytes& file);

    /// Seconds: the longer of its pictures and its sound.
    double Length() const;

    const std::shared_ptr<const TheoraStream> pictures;
    const std::shared_ptr<Sound> sound; // may be null
};

} // namespace Engine
