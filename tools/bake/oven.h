#pragma once

#include "bake/files.h"

#include <functional>

namespace Quorvel::Bake {

/// A name for content, the same on every machine. `seed` chains one digest to another.
std::uint64_t Digest(std::string_view bytes, std::uint64_t seed = 0);

struct Job {
    std::string name;
    /// Of all that the result depends on.
    std::uint64_t digest = 0;
    /// Writes the result to that file. Several run at once.
    std::function<void(const fs::path&)> bake;
};

/// Keeps a folder of baked files up to date.
///
/// A result is baked only if neither the folder nor the user's cache has it. The cache, under `XDG_CACHE_HOME`, is
/// shared by all build folders, also while they build at the same time, and may be deleted at will.
struct Oven {
    fs::path output;
    std::string extension;
    /// Records what each file of `output` was baked from.
    fs::path ledger;

    /// Also removes the files that no job makes. Prints each failure, and tells whether there was none.
    bool Run(const std::vector<Job>& jobs) const;
};

} // namespace Quorvel::Bake
