#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace Desktop {

/// A command line. Throws on an option that is unknown or lacks its value.
class Arguments {
public:
    using Names = std::initializer_list<std::string_view>;

    Arguments(int count, char** words, Names withValue, Names switches);

    bool Has(const std::string& option) const { return _options.contains(option); }
    std::string Get(const std::string& option, const std::string& otherwise = {}) const;
    /// The words that are no options.
    const std::vector<std::string>& Rest() const { return _rest; }

private:
    std::map<std::string, std::string> _options;
    std::vector<std::string> _rest;
};

} // namespace Desktop
