#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What the picture and the sound baker share. Everything here throws `std::runtime_error` on failure.
namespace Quorvel::Bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
/// Leaves a file that already holds those bytes untouched.
void UpdateFile(const fs::path& path, std::string_view bytes);
/// All files in and below a folder that have the extension, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);
/// "kit/panel" for "<folder>/kit/panel.svg".
std::string AssetName(const fs::path& file, const fs::path& folder);

} // namespace Quorvel::Bake
