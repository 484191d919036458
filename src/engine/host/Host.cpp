/*
 * Keeps a pointer to the running game's host, which must outlive its use here and in the log sink,
 * and makes identifiers from its random bits.
 */
#include "engine/host/Host.h"

#include "engine/core/Context.h"

namespace Engine {

Host& GetHost() {
    return *Service<Host*>();
}

void SetHost(Host& host) {
    Service<Host*>() = &host;
    Log::SetSink([&host](LogLevel level, std::string_view text) { host.WriteLog(level, text); });
}

std::string NewGuid() {
    const std::uint64_t high = GetHost().UniqueBits(), low = GetHost().UniqueBits();
    // The fixed 4 and the top bits set by 0x8000 mark a version 4 GUID; 122 random bits remain.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

} // namespace Engine
