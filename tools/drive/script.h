#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvel::Drive {

/// Ends the run with a message.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
    std::size_t start = 0; // In the line.
};

/// One line of a script.
struct Step {
    std::string place; // "file:line"
    std::string line;
    std::vector<Word> words;

    const std::string& Command() const { return words[0].text; }
    bool Has(std::size_t index) const { return index < words.size(); }
    const Word& At(std::size_t index) const;
    double Number(std::size_t index) const;
    /// The line from that word on, as it was written.
    std::string From(std::size_t index) const { return line.substr(At(index).start); }
};

double ParseNumber(const std::string& text);

/// Reads a script, or standard input for "-", with its includes in place. A line that begins with "#" is a comment,
/// and one that ends with "\" goes on in the next.
std::vector<Step> ReadScript(const std::filesystem::path& path);

} // namespace Quorvel::Drive
