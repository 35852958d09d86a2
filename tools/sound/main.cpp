// Bakes every sound recipe into "<folder>/<name>.wav".

#include "bake/oven.h"
#include "sound/performance.h"

#include <fmt/core.h>

namespace Quorvel::Sound {
namespace {

namespace fs = std::filesystem;

/// A change to the synthesiser itself bakes everything anew.
std::uint64_t SynthesiserDigest(const fs::path& project) {
    // Each file's digest is the seed of the next, so the result depends on the contents of them
    // all and on their order.
    std::uint64_t digest = 0;
    for (const char* extension : {".h", ".cpp"})
        for (const fs::path& file : Bake::FindFiles(project / "tools/sound", extension))
            digest = Bake::Digest(Bake::ReadFile(file), digest);
    return digest;
}

bool BakeSounds(const fs::path& project, const fs::path& output, const fs::path& ledger) {
    const fs::path sources = project / "assets/sounds";
    // The jobs refer to the book and its names, so it must stay alive and unchanged until the oven
    // has run. It is filled completely first, because a recipe may use another.
    Cookbook book;
    for (const fs::path& file : Bake::FindFiles(sources, ".snd"))
        ReadRecipes(Bake::AssetName(file, sources), Bake::ReadFile(file), book);

    // As the seed of each job's digest, this makes a change to the synthesiser alter them all.
    const std::uint64_t synthesiser = SynthesiserDigest(project);
    std::vector<Bake::Job> jobs;
    for (const auto& [name, recipe] : book)
        jobs.push_back({name, Bake::Digest(WholeSource(book, name), synthesiser),
                        [&book, &name](const fs::path& wav) { Bake::WriteFile(wav, Perform(book, name).Wav()); }});
    return Bake::Oven{output, ".wav", ledger}.Run(jobs);
}

} // namespace
} // namespace Quorvel::Sound

// Returns 0 on success, 1 if baking fails or throws, and 2 for a wrong number of arguments.
int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: bake-sounds PROJECT_FOLDER OUTPUT_FOLDER LEDGER_FILE\n");
        return 2;
    }
    try {
        return Quorvel::Sound::BakeSounds(arguments[1], arguments[2], arguments[3]) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return 1;
    }
}
