#include "engine/host/Files.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {

void Files::WriteSafely(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    Remove(temporary); // what an interrupted write left; of a link, only the link goes
    try {
        WriteNew(temporary, bytes);
        Rename(temporary, path);
    } catch (const Error& failure) {
        try {
            Remove(temporary);
        } catch (const Error&) {
            throw failure; // a leftover is harmless: the next write replaces it
        }
        throw;
    }
}

std::vector<std::string> Files::ListTree(const std::string& folder) {
    std::vector<std::string> paths;
    if (!IsFolder(folder))
        return paths;
    for (const std::string& name : List(folder)) {
        const std::string path = fmt::format("{}/{}", folder, name);
        if (IsFile(path))
            paths.push_back(name);
        for (const std::string& inner : ListTree(path))
            paths.push_back(fmt::format("{}/{}", name, inner));
    }
    return paths;
}

std::size_t Utf8CharacterLength(std::string_view text) {
    const auto byte = [text](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U; };
    if (text.empty())
        return 0;
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : low;   // no overlong forms
        high = lead == 0xed ? 0x9f : high; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high; // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t at = 1; at < length; ++at, low = 0x80, high = 0xbf)
        if (byte(at) < low || byte(at) > high)
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length))
        if ((length = Utf8CharacterLength(text)) == 0)
            return false;
    return true;
}

bool IsPlainName(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    // A name that is no valid UTF-8 could not be written into a save and read back the same.
    return !name.empty() && name != "." && name != ".." && name.size() <= 200 &&
           std::none_of(name.begin(), name.end(), isUnsafe) && IsValidUtf8(name);
}

} // namespace Engine
