#include "desktop/Programs.h"

#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace Desktop {

namespace {

constexpr std::size_t SignatureSize = 64;

struct Crypto {
    SharedLibrary library{"libcrypto.so." OPENSSL_MSTR(OPENSSL_SHLIB_VERSION)};
    DESKTOP_LIBRARY_FUNCTION(BIO_new_mem_buf);
    DESKTOP_LIBRARY_FUNCTION(BIO_free_all);
    DESKTOP_LIBRARY_FUNCTION(PEM_read_bio_PUBKEY);
    DESKTOP_LIBRARY_FUNCTION(EVP_PKEY_is_a);
    DESKTOP_LIBRARY_FUNCTION(EVP_PKEY_free);
    DESKTOP_LIBRARY_FUNCTION(EVP_MD_CTX_new);
    DESKTOP_LIBRARY_FUNCTION(EVP_MD_CTX_free);
    DESKTOP_LIBRARY_FUNCTION(EVP_DigestVerifyInit);
    DESKTOP_LIBRARY_FUNCTION(EVP_DigestVerify);
};

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

// Left to itself, OpenSSL would stop to ask the terminal for the password of an encrypted key.
int NoPassword(char*, int, int, void*) {
    return -1;
}

} // namespace

bool IsSigned(std::string_view program, std::string_view publicKey) {
    const Crypto crypto;
    const auto text =
        Own(crypto.BIO_new_mem_buf(publicKey.data(), static_cast<int>(publicKey.size())), crypto.BIO_free_all);
    const auto key = Own(text ? crypto.PEM_read_bio_PUBKEY(text.get(), nullptr, NoPassword, nullptr) : nullptr,
                         crypto.EVP_PKEY_free);
    if (!key || !crypto.EVP_PKEY_is_a(key.get(), "ED25519"))
        throw Engine::Error("the publisher's key is not an Ed25519 public key in PEM form");
    if (program.size() <= SignatureSize)
        return false;

    const auto* bytes = reinterpret_cast<const unsigned char*>(program.data());
    const std::size_t signedSize = program.size() - SignatureSize;
    const auto context = Own(crypto.EVP_MD_CTX_new(), crypto.EVP_MD_CTX_free);
    return context && crypto.EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           crypto.EVP_DigestVerify(context.get(), bytes + signedSize, SignatureSize, bytes, signedSize) == 1;
}

namespace {

/// Asks for memory that may be run even where the system makes other such memory unrunnable. Older headers lack it.
constexpr unsigned RunnableMemory = 0x0010U;

/// Throws, with the reason that `errno` holds, unless it succeeded.
void Check(bool succeeded, std::string_view doing, const std::string& path) {
    if (!succeeded)
        throw Engine::Error("cannot {} {}: {}", doing, path, std::strerror(errno));
}

/// Copies `size` bytes of the open file, or as many as it has, into memory that no one can change once this returns.
/// No more than `size`, so that a writer cannot keep the file growing; and by the kernel, which takes none of the
/// game's memory.
int SealedCopy(int file, std::size_t size, const std::string& path) {
    int copy = memfd_create("program", MFD_CLOEXEC | MFD_ALLOW_SEALING | RunnableMemory);
    if (copy < 0 && errno == EINVAL)
        copy = memfd_create("program", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    Check(copy >= 0, "copy", path);
    try {
        for (ssize_t count = 1; size > 0 && count != 0;) {
            count = sendfile(copy, file, nullptr, size); // 0 once the file has been cut short, which the check tells
            Check(count >= 0 || errno == EINTR, "copy", path);
            size -= static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        Check(fcntl(copy, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0,
              "seal the copy of", path);
    } catch (...) {
        close(copy);
        throw;
    }
    return copy;
}

} // namespace

Program::Program(const std::string& path) : _path(path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(file >= 0, "open", path);
    try {
        struct stat status {};
        Check(fstat(file, &status) == 0, "open", path);
        if (!S_ISREG(status.st_mode))
            throw Engine::Error("cannot open {}: {}", path, std::strerror(EINVAL));
        _descriptor = SealedCopy(file, static_cast<std::size_t>(status.st_size), path);
    } catch (...) {
        close(file);
        throw;
    }
    close(file);
}

Program::~Program() {
    close(_descriptor);
}

bool Program::IsSignedBy(std::string_view publicKey) const {
    struct stat status {};
    Check(fstat(_descriptor, &status) == 0, "read", _path);
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0)
        return IsSigned({}, publicKey);
    // Mapped, not read into the game's memory: the copy's pages are all there is.
    void* const bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, _descriptor, 0);
    Check(bytes != MAP_FAILED, "read", _path);
    const std::unique_ptr<void, std::function<void(void*)>> mapping(bytes, [size](void* at) { munmap(at, size); });
    return IsSigned({static_cast<const char*>(bytes), size}, publicKey);
}

void Program::Start(const std::vector<std::string>& withheld) const {
    // The child runs the sealed copy through the descriptor it inherits, never through the path. The descriptor stays
    // open in the program, as a script's interpreter reads the script through it.
    constexpr int Inherited = STDERR_FILENO + 1;
    const std::string self = fmt::format("/proc/self/fd/{}", Inherited);

    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::none_of(withheld.begin(), withheld.end(),
                         [&](const std::string& start) { return std::string_view(*variable).starts_with(start); }))
            variables.push_back(*variable);
    variables.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, _descriptor, Inherited); // which also keeps it open across exec
    posix_spawn_file_actions_addclosefrom_np(&actions, Inherited + 1);

    std::string name = _path;
    char* const arguments[] = {name.data(), nullptr};
    const int problem = posix_spawn(nullptr, self.c_str(), &actions, &attributes, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (problem)
        throw Engine::Error("cannot start {}: {}", _path, std::strerror(problem));
}

} // namespace Desktop
