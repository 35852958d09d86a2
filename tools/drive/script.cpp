/*
 * Reads a script into a flat list of steps, each with its words and the place it came from. `Read`
 * joins continued lines, splits them into words, and calls itself for an `include`, so that the
 * included steps land where that line stood. Arguments are checked only once a command asks for
 * them through `At` or `Number`.
 */
#include "drive/script.h"

#include <fmt/core.h>
#include <fstream>
#include <iostream>

namespace Quorvel::Drive {
namespace {

// `tap "a b" 2` gives three words that start at 0, 4 and 10; a quoted word's start is its quote,
// so that `Step::From` gives the quotes back.
std::vector<Word> SplitWords(const std::string& line) {
    std::vector<Word> words;
    for (std::size_t at = line.find_first_not_of(' '); at < line.size(); at = line.find_first_not_of(' ', at)) {
        Word word{.quoted = line[at] == '"', .start = at};
        const char end = word.quoted ? '"' : ' ';
        for (at += word.quoted; at < line.size() && line[at] != end; ++at) {
            const bool escaped = word.quoted && line[at] == '\\' && at + 1 < line.size();
            at += escaped;
            word.text += escaped && line[at] == 'n' ? '\n' : line[at];
        }
        // Passes the closing quote or the space. A quote left open runs to the end of the line.
        ++at;
        words.push_back(std::move(word));
    }
    return words;
}

void Read(const std::filesystem::path& path, const std::string& includedFrom, std::vector<Step>& steps, int depth) {
    std::ifstream file(path);
    if (path != "-" && !file) throw Failure(fmt::format("{}cannot read {}", includedFrom, path.string()));
    // A file that includes itself would recurse without end, so nesting stops at 16 levels.
    if (depth > 16) throw Failure(fmt::format("{} includes itself", path.string()));
    std::istream& input = path == "-" ? std::cin : file;

    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // Taken before continued lines are joined, so a step names its first line, as in "main:4 >
        // sub:2".
        const std::string place = fmt::format("{}{}:{}", includedFrom, path.filename().string(), ++number);
        for (std::string more; line.ends_with('\\') && std::getline(input, more); ++number)
            line.replace(line.size() - 1, 1, more);
        Step step{place, line, SplitWords(line)};
        if (step.words.empty() || step.Command().starts_with('#')) continue;
        if (step.Command() == "include")
            Read(path.parent_path() / step.At(1).text, place + " > ", steps, depth + 1);
        else
            steps.push_back(std::move(step));
    }
}

} // namespace

const Word& Step::At(std::size_t index) const {
    if (!Has(index)) throw Failure("an argument is missing");
    return words[index];
}

double Step::Number(std::size_t index) const {
    return ParseNumber(At(index).text);
}

double ParseNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // For empty text `strtod` stops at the terminator as it does after a good number, hence the
    // separate test.
    if (text.empty() || *end != 0) throw Failure(fmt::format("'{}' is not a number", text));
    return number;
}

std::vector<Step> ReadScript(const std::filesystem::path& path) {
    std::vector<Step> steps;
    Read(path, "", steps, 0);
    return steps;
}

} // namespace Quorvel::Drive
