#include "desktop/Programs.h"

#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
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

void StartProgram(const std::string& path) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string name = path;
    char* const arguments[] = {name.data(), nullptr};
    const int problem = chmod(path.c_str(), S_IRWXU) != 0
                            ? errno
                            : posix_spawn(nullptr, path.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (problem)
        throw Engine::Error("cannot start {}: {}", path, std::strerror(problem));
}

} // namespace Desktop
