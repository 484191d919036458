/*
 * Reads UTF-8 text character by character and answers questions about it with the utf8proc tables.
 * Nearly everything here walks the text through `Next`, which always moves forward and replaces
 * malformed bytes, so the loops end on any input. The functions that build text encode the
 * characters again or copy their original bytes.
 */
#include "engine/ui/text/Unicode.h"

#include "engine/host/Files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include <utf8proc.h>

namespace Engine::Unicode {
namespace {

void Append(std::string& text, utf8proc_int32_t character) {
    utf8proc_uint8_t bytes[4];
    const auto count = utf8proc_encode_char(character, bytes);
    text.append(bytes, bytes + count);
}

utf8proc_int32_t Code(char32_t character) {
    return static_cast<utf8proc_int32_t>(character);
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t character = 0;
    const auto count = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                        static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    if (count <= 0) {
        // Skipping a single byte lets reading resume at the next possible character; a sequence
        // cut short after two bytes gives two replacement characters.
        ++offset;
        return U'\uFFFD';
    }
    offset += static_cast<std::size_t>(count);
    return static_cast<char32_t>(character);
}

std::vector<std::size_t> Graphemes(std::string_view text) {
    std::vector<std::size_t> starts;
    // The state carries what a pair of characters cannot tell, such as whether a flag's first half
    // is already taken.
    utf8proc_int32_t state = 0, before = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const utf8proc_int32_t character = Code(Next(text, offset));
        if (starts.empty() || utf8proc_grapheme_break_stateful(before, character, &state))
            starts.push_back(start);
        before = character;
    }
    // The closing entry lets callers take each piece as the range between two neighbours. "e" with
    // a combining accent, then "a", gives 0, 3, 4; an empty text gives just 0, hence the minus one
    // in `GraphemeCount`.
    starts.push_back(text.size());
    return starts;
}

std::size_t GraphemeCount(std::string_view text) {
    return Graphemes(text).size() - 1;
}

bool IsSpace(char32_t character) {
    const auto category = utf8proc_category(Code(character));
    // Tab through carriage return have the control category, so they are named by range. They
    // count as both space and control.
    return (character >= U'\t' && character <= U'\r') || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t character) {
    return utf8proc_category(Code(character)) == UTF8PROC_CATEGORY_CC;
}

bool DrawsNothing(char32_t character) {
    const utf8proc_property_t* property = utf8proc_get_property(Code(character));
    // `ignorable` catches characters of other categories, such as the Hangul filler, which is
    // classed as a letter.
    return property->category == UTF8PROC_CATEGORY_CC || property->category == UTF8PROC_CATEGORY_CF ||
           property->ignorable;
}

bool Extends(char32_t character) {
    // Tested against a plain letter, so only the character itself decides. The second half of a
    // flag counts as beginning one.
    return !utf8proc_grapheme_break(Code(U'a'), Code(character));
}

std::string Shown(std::string_view grapheme) {
    std::vector<std::pair<std::string_view, bool>> parts; // each character, and whether it draws as nothing
    for (std::size_t offset = 0; offset < grapheme.size();) {
        const std::size_t start = offset;
        const bool nothing = DrawsNothing(Next(grapheme, offset));
        parts.emplace_back(grapheme.substr(start, offset - start), nothing);
    }
    std::string shown;
    const auto showing = [](const auto& part) { return !part.second; };
    // A part that draws nothing stays only with a showing part on both sides: the joiner between
    // two faces is kept, one at the end is dropped.
    for (auto part = parts.begin(); part != parts.end(); ++part)
        if (!part->second || (std::any_of(parts.begin(), part, showing) && std::any_of(part, parts.end(), showing)))
            shown += part->first;
    return shown;
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();)
        if (!IsSpace(Next(text, offset)))
            return false;
    return true;
}

bool IsInvisible(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Next(text, offset);
        // A malformed byte reads as U+FFFD, which is neither space nor ignorable, so such a text
        // counts as visible.
        if (!IsSpace(character) && !DrawsNothing(character))
            return false;
    }
    return true;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = Utf8CharacterLength(text.substr(offset));
        if (length == 0) {
            printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[offset++]));
            continue;
        }
        std::size_t next = offset;
        const char32_t character = Next(text, next);
        const auto category = utf8proc_category(Code(character));
        if (category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF || category == UTF8PROC_CATEGORY_ZL ||
            category == UTF8PROC_CATEGORY_ZP)
            printable += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(character));
        else
            printable += text.substr(offset, length);
        offset += length;
    }
    return printable;
}

// Maps one character to one, but the byte length can change: the Kelvin sign takes three bytes and
// its "k" one.
std::string ToLower(std::string_view text) {
    std::string lower;
    for (std::size_t offset = 0; offset < text.size();)
        Append(lower, utf8proc_tolower(Code(Next(text, offset))));
    return lower;
}

std::string Compose(std::string_view text) {
    std::vector<utf8proc_int32_t> characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters.push_back(Code(Next(text, offset)));
    // Works in place and returns the new count, negative on failure, which then yields an empty
    // text. "e" and U+0301 become the single U+00E9.
    const auto count = utf8proc_normalize_utf32(characters.data(), std::ssize(characters),
                                                static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    characters.resize(static_cast<std::size_t>(std::max<utf8proc_ssize_t>(count, 0)));

    std::string composed;
    for (const auto character : characters)
        Append(composed, character);
    return composed;
}

} // namespace Engine::Unicode
