// Bakes the drawn and the generated pictures into "<name>.png" files and an index.

#include "art/family.h"
#include "art/picture.h"
#include "bake/oven.h"

#include <algorithm>
#include <map>

namespace Quorvel::Art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DEFINITIONS_FILE = "_defs.svg";
// Part of every digest: change it when the same source is to give another picture.
constexpr std::string_view FORMAT = "png 1";

/// What the pictures of each folder share: the inside of every "_defs.svg" from the top down to it.
class SharedDefinitions {
public:
    struct Entry {
        std::string markup;
        std::uint64_t digest = 0;
    };

    explicit SharedDefinitions(fs::path sources) : m_sources(std::move(sources)) {}

    // Calls itself up to the empty path: "roulette/wheel" gathers "", then "roulette", then its
    // own file. The folder must be relative, since the parent of a root is the root itself and the
    // calls would not end.
    const Entry& For(const fs::path& folder) {
        if (const auto known = m_folders.find(folder); known != m_folders.end()) return known->second;
        std::string markup = folder.empty() ? "" : For(folder.parent_path()).markup;
        if (const fs::path file = m_sources / folder / DEFINITIONS_FILE; fs::exists(file))
            markup += Picture::Inside(Bake::ReadFile(file));
        // The digest covers the markup of the folders above too, so a change there gives the
        // pictures below a new digest.
        return m_folders[folder] = {markup, Bake::Digest(markup, Bake::Digest(FORMAT))};
    }

private:
    fs::path m_sources;
    // A map keeps its entries in place, so the references that For hands out stay good as folders
    // are added.
    std::map<fs::path, Entry> m_folders;
};

bool BakePictures(const fs::path& project, const fs::path& output, const fs::path& ledger) {
    const fs::path sources = project / "assets/art";
    std::vector<Picture> pictures;
    for (const fs::path& file : Bake::FindFiles(sources, ".svg"))
        if (file.filename() != DEFINITIONS_FILE)
            pictures.emplace_back(Bake::AssetName(file, sources), Bake::ReadFile(file));
    Gallery gallery(project);
    Family::DrawAll(gallery);
    for (const auto& [name, svg] : gallery.Pictures()) pictures.emplace_back(name, svg);
    // C++ does not fix the order in which sources register their families, so sorting keeps the
    // index the same. It must come before the jobs, which hold references to these elements.
    std::ranges::sort(pictures, {}, &Picture::Name);

    SharedDefinitions definitions(sources);
    std::vector<Bake::Job> jobs;
    std::string index;
    for (const Picture& picture : pictures) {
        const auto& shared = definitions.For(fs::path(picture.Name()).parent_path());
        // The job refers to locals of this function, so they must outlive the run.
        jobs.push_back({picture.Name(), Bake::Digest(picture.Source(), shared.digest),
                        [&picture, &shared](const fs::path& png) { picture.Render(shared.markup, png); }});
        index += picture.IndexLine();
    }
    Bake::UpdateFile(output / "index.txt", index);
    return Bake::Oven{output, ".png", ledger}.Run(jobs);
}

} // namespace
} // namespace Quorvel::Art

int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: bake-art PROJECT_FOLDER OUTPUT_FOLDER LEDGER_FILE\n");
        return 2;
    }
    try {
        // A false result and an exception both end in 1; 2 is kept for a wrong call.
        return Quorvel::Art::BakePictures(arguments[1], arguments[2], arguments[3]) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return 1;
    }
}
