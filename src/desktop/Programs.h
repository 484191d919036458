#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Desktop {

/// A signed program ends with the 64-byte Ed25519 signature of all that comes before. `publicKey` is in PEM form.
/// Throws when it is no such key.
bool IsSigned(std::string_view program, std::string_view publicKey);

/// A program file held open from its check to its start, so that the bytes that run are the bytes that were checked,
/// whatever becomes of its path in between.
class Program {
public:
    /// Throws when it is not a file that can be read.
    explicit Program(const std::string& path);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsSignedBy(std::string_view publicKey) const;
    /// Makes the file executable and runs it in a session of its own, with the environment less every variable whose
    /// name begins with one of `withheld`. Throws when it cannot be started.
    void Start(const std::vector<std::string>& withheld) const;

private:
    std::string _path;
    int _descriptor;
};

} // namespace Desktop
