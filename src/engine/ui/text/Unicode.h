#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. A malformed byte reads as U+FFFD and never fails.
namespace Engine::Unicode {

/// Reads the character at the byte `offset`, which must lie inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// The offset of the character that ends at `offset`; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);

/// The number of characters.
std::size_t Length(std::string_view text);

bool IsSpace(char32_t character);
bool IsControl(char32_t character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);

/// Well-formed, with each accent merged into its letter where one character stands for both.
std::string Compose(std::string_view text);

} // namespace Engine::Unicode
