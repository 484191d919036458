#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. A malformed byte reads as U+FFFD and never fails.
namespace Engine::Unicode {

/// Reads the character at the byte `offset`, which must lie inside the text, and moves past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// Where each character as a reader sees it begins, in bytes, then the size of the text: a letter with its
/// accents, a flag, a family of faces joined into one each count once.
std::vector<std::size_t> Graphemes(std::string_view text);
std::size_t GraphemeCount(std::string_view text);

bool IsSpace(char32_t character);
bool IsControl(char32_t character);
/// A control or format character, or one that fonts draw as nothing: a zero-width space, a joiner, a mark of
/// direction, a filler.
bool DrawsNothing(char32_t character);
/// Whether it belongs to the character before it, as an accent to its letter, instead of beginning one.
bool Extends(char32_t character);
/// One character as `Graphemes` finds them, less what in it draws as nothing, but for what joins two parts of it
/// that show, as the joiner between two faces of a family.
std::string Shown(std::string_view grapheme);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Empty, or nothing that shows: white space, control and format characters, and those that fonts draw as nothing,
/// such as a zero-width space.
bool IsInvisible(std::string_view text);

/// The text as part of one line of the log: each byte that starts no well-formed character as \xNN, and each
/// control, format or line-breaking character as \uNNNN, so that no name can split the line or hide in it.
std::string Printable(std::string_view text);

std::string ToLower(std::string_view text);

/// Well-formed, with each accent merged into its letter where one character stands for both.
std::string Compose(std::string_view text);

} // namespace Engine::Unicode
