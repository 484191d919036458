#pragma once

namespace Desktop {

/// A library that few runs need and that would slow every start if it were linked. Once loaded it stays, since it
/// may have threads of its own. Throws when it, or a function of it, is missing.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);

    void* Find(const char* symbol) const;

private:
    void* _handle;
};

} // namespace Desktop

/// Declares a member that stands in for the function of that name, found in the member `library`.
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, which parentheses would break
#define DESKTOP_LIBRARY_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.Find(#name))
