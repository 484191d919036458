#pragma once

#include "engine/host/Files.h"

#include <string>
#include <string_view>
#include <vector>

namespace Desktop {

/// A signed program ends with the 64-byte Ed25519 signature of all that comes before. `publicKey` is in PEM form.
/// Throws when it is no such key.
bool IsSigned(std::string_view program, std::string_view publicKey);

/// The publisher's public key from its PEM file. Throws, naming the file, when it cannot be read or holds no such key.
std::string ReadPublicKey(Engine::Files& files, const std::string& keyFile);

/// Throws, naming the folder, when the system forbids running programs from it, as on a disk mounted noexec.
void CheckProgramsCanRunFrom(const std::string& folder);

/// A program copied from its file into a file of the same folder that has no name and that nothing may write, checked
/// there and started from there: the bytes that run are the bytes that were checked, whatever is done to the file or
/// its path meanwhile. The copy is on the disk, so that the memory it takes is the system's to take back; once the
/// program runs, the system refuses every write to it.
class Program {
public:
    /// Takes the copy at once. Throws when it is not a regular file that can be read, the system forbids running
    /// programs from its folder, or the copy cannot be made.
    explicit Program(const std::string& path);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsSignedBy(std::string_view publicKey) const;
    /// Runs the copy in a session of its own, with the environment less every variable whose name begins with one of
    /// `withheld`. Its name, `argv[0]`, leads to the copy through a descriptor that it keeps open: a program that
    /// reads itself by its name reads what was checked. Throws when it cannot be started, saying so when the system
    /// forbids it.
    void Start(const std::vector<std::string>& withheld) const;

private:
    std::string _path;
    int _descriptor = -1; // of the copy, for reading only
};

} // namespace Desktop
