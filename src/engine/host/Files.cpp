#include "engine/host/Files.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {

void Files::WriteSafely(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    try {
        Write(temporary, bytes);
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

bool IsPlainName(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && name.size() <= 200 &&
           std::none_of(name.begin(), name.end(), isUnsafe);
}

} // namespace Engine
