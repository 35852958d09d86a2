/*
 * Moves whole files between disk and memory as raw bytes, and turns a folder into an ordered list
 * of paths and names.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quorvel::Bake {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test: a full disk may show only then, and the destructor would drop
    // that error.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void UpdateFile(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    // A directory walk has no set order, so sorting keeps the result the same between runs.
    std::ranges::sort(files, {}, [](const fs::path& path) -> const std::string& { return path.native(); });
    return files;
}

std::string AssetName(const fs::path& file, const fs::path& folder) {
    // Works on the path text alone and drops just the last extension: "a.b.svg" gives "a.b".
    return file.lexically_relative(folder).replace_extension().generic_string();
}

} // namespace Quorvel::Bake
