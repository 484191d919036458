/*
 * Indexes the pictures first, because that pass tells whether the file has sound, and opens the
 * sound from the same bytes.
 */
#include "engine/video/VideoClip.h"

namespace Engine {

void VideoClip::Describe(Type<VideoClip>& type) {
    type.Property("length", &VideoClip::Length);
}

VideoClip::VideoClip(const FileBytes& file)
    : pictures(std::make_shared<TheoraStream>(*file)),
      sound(pictures->hasSound ? std::make_shared<Sound>(file) : nullptr) {}

double VideoClip::Length() const {
    return std::max(pictures->Length(), sound ? sound->Length() : 0);
}

} // namespace Engine
