/*
 * Keeps the one list of drawing functions, which static Family objects fill at start-up and
 * DrawAll walks.
 */
#include "art/family.h"

#include "art/picture.h"
#include "bake/files.h"

namespace Quorvel::Art {
namespace {

std::vector<Family::Draw>& Families() {
    // Built on first use, so registering works whichever source's statics are set up first.
    static std::vector<Family::Draw> families;
    return families;
}

} // namespace

std::string Gallery::Read(std::string_view relative) const {
    return Bake::ReadFile(m_project / relative);
}

std::string Gallery::Drawing(std::string_view name) const {
    return std::string(Picture::Inside(Read(fmt::format("assets/art/{}.svg", name))));
}

Family::Family(Draw draw) {
    Families().push_back(draw);
}

void Family::DrawAll(Gallery& gallery) {
    for (const Draw draw : Families()) draw(gallery);
}

} // namespace Quorvel::Art
