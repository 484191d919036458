#include "desktop/Programs.h"

#include "desktop/DiskFiles.h"
#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

/// Throws, with the reason that `errno` holds, unless it succeeded.
void Check(bool succeeded, std::string_view doing, const std::string& path) {
    if (!succeeded)
        throw Engine::Error("cannot {} {}: {}", doing, path, std::strerror(errno));
}

/// Opened for reading without waiting on it, as a pipe or a device would have the open wait; throws unless it is a
/// regular file, and not a link to one.
int OpenRegularFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (file < 0 && errno == ELOOP)
        throw Engine::Error("{} is not a regular file but a symbolic link", path);
    Check(file >= 0, "open", path);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        throw Engine::Error("{} is not a regular file", path);
    }
    return file;
}

/// Why the system refused, where the reason that `errno` holds would mislead.
std::string Reason(int problem) {
    if (problem == ENOENT && access("/proc/self/fd", F_OK) != 0 && errno == ENOENT)
        return "the system has no /proc, through which a program is copied and started";
    return std::strerror(problem);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

/// A file with no name in the folder, for this user alone, that can never be given one; or, where the file system
/// knows no such files, one that loses its name at once.
int UnnamedFile(const std::string& folder, const std::string& path) {
    int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, S_IRWXU);
    for (unsigned attempt = 0; file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && attempt < 100;
         ++attempt) {
        const std::string name = fmt::format("{}/.program-{}-{}", folder, getpid(), attempt);
        file = open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
        if (file >= 0 && unlink(name.c_str()) != 0) {
            const int problem = errno;
            close(file);
            throw Engine::Error("cannot copy {}: {}", path, std::strerror(problem));
        }
    }
    Check(file >= 0, "copy", path);
    return file;
}

/// Copies `size` bytes of the open file, or as many as it has, into a file of the same folder that nothing can
/// change once this returns: it has no name, no one may write it, and the descriptor returned is the only one, which
/// only reads. Copied by the kernel, on the disk: the copy takes none of the game's memory, and its pages in memory
/// are the disk's, which the system takes back when it needs them.
int ReadOnlyCopy(int file, std::size_t size, const std::string& path) {
    const std::string folder = FolderOf(path);
    CheckProgramsCanRunFrom(folder);
    const int copy = UnnamedFile(folder, path);
    int reading = -1;
    try {
        for (ssize_t count = 1; size > 0 && count != 0;) {
            count = sendfile(copy, file, nullptr, size); // 0 once the file has been cut short, which the check tells
            Check(count >= 0 || errno == EINTR, "copy", path);
            size -= static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        SetMode(copy, S_IRUSR | S_IXUSR, "copy", path);
        // Opened anew, through the descriptor, to read only: a program is not run while anything may write to it.
        reading = open(fmt::format("/proc/self/fd/{}", copy).c_str(), O_RDONLY | O_CLOEXEC);
        if (reading < 0)
            throw Engine::Error("cannot copy {}: {}", path, Reason(errno));
    } catch (...) {
        close(copy);
        throw;
    }
    close(copy);
    return reading;
}

} // namespace

void CheckProgramsCanRunFrom(const std::string& folder) {
    struct statvfs disk {};
    Check(statvfs(folder.c_str(), &disk) == 0, "examine", folder);
    if (disk.f_flag & ST_NOEXEC)
        throw Engine::Error("the system lets no program run from {} (its disk is mounted noexec)", folder);
}

std::string ReadPublicKey(Engine::Files& files, const std::string& keyFile) {
    constexpr std::size_t MostBytes = 1 << 16; // a PEM public key takes a few hundred
    std::string text;
    try {
        text = files.Read(keyFile); // which waits on no pipe and reads only a regular file
    } catch (const Engine::Error& failure) {
        throw Engine::Error("the publisher's key cannot be read: {}", failure.what());
    }
    bool isKey = text.size() <= MostBytes;
    try {
        if (isKey)
            IsSigned({}, text); // which throws for what is no such key
    } catch (const Engine::Error&) {
        isKey = false;
    }
    if (!isKey)
        throw Engine::Error("the publisher's key {} is not an Ed25519 public key in PEM form", keyFile);
    return text;
}

Program::Program(const std::string& path) : _path(path) {
    const int file = OpenRegularFile(path);
    try {
        struct stat status {};
        Check(fstat(file, &status) == 0, "open", path);
        _descriptor = ReadOnlyCopy(file, static_cast<std::size_t>(status.st_size), path);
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
    // The game ignores a broken pipe, which a program that it starts must not inherit.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, _descriptor, Inherited); // which also keeps it open across exec
    posix_spawn_file_actions_addclosefrom_np(&actions, Inherited + 1);

    // Named by the descriptor too, so that a program that reads itself through its name reads what was checked.
    std::string name = self;
    char* const arguments[] = {name.data(), nullptr};
    const int problem = posix_spawn(nullptr, self.c_str(), &actions, &attributes, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (problem == EACCES || problem == EPERM) // as a policy of the system or a mount that is noexec would have it
        throw Engine::Error("the system forbids running {}: {}", _path, std::strerror(problem));
    if (problem)
        throw Engine::Error("cannot start {}: {}", _path, Reason(problem));
}

} // namespace Desktop
