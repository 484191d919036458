#pragma once

#include <string>
#include <string_view>

namespace Desktop {

/// A signed program ends with the 64-byte Ed25519 signature of all that comes before. `publicKey` is in PEM form.
/// Throws when it is no such key.
bool IsSigned(std::string_view program, std::string_view publicKey);

/// Makes the file executable and runs it in a session of its own. Throws when it cannot be started.
void StartProgram(const std::string& path);

} // namespace Desktop
