/*
 * Sorts the words of a command line into options and the rest, in one pass that skips the
 * program's name.
 */
#include "desktop/Arguments.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Desktop {

Arguments::Arguments(int count, char** words, Names withValue, Names switches) {
    for (int i = 1; i < count; ++i) {
        const std::string word = words[i];
        if (std::find(switches.begin(), switches.end(), word) != switches.end()) {
            // Only makes an empty entry, which is enough for Has.
            _options[word];
        } else if (std::find(withValue.begin(), withValue.end(), word) != withValue.end()) {
            // Moves on to the value, which may start with a dash but not be empty.
            if (++i == count || !*words[i])
                throw Engine::Error("{} needs a value (see --help)", word);
            _options[word] = words[i];
        } else if (word.starts_with('-') && word != "-") {
            // A lone "-" is kept as an ordinary word.
            throw Engine::Error("unknown option {} (see --help)", word);
        } else {
            _rest.push_back(word);
        }
    }
}

std::string Arguments::Get(const std::string& option, const std::string& otherwise) const {
    return Has(option) ? _options.at(option) : otherwise;
}

} // namespace Desktop
