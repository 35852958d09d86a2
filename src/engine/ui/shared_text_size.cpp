/*
 * Refits a row of labels to one common size whenever a text or a rectangle has changed.
 */
#include "engine/ui/shared_text_size.h"

namespace Quorvel {

void SharedTextSize::Add(Label& label) {
    // No real size equals -1, so a new label sets off a fit.
    m_members.push_back({label, label.Style().size, {}, {-1, -1}});
}

void SharedTextSize::LateUpdate() {
    bool changed = false;
    for (Member& member : m_members) {
        const std::string& text = member.label->Text();
        const Vec2 room = member.label->Owner().Size();
        if (text == member.text && room == member.room) continue;
        member.text = text;
        member.room = room;
        changed = true;
    }
    if (!changed) return;
    // Each one's own fit at its full size; the row takes the smallest.
    float shared = INFINITY;
    for (const Member& member : m_members) {
        if (member.text.empty()) continue;
        // The last pass may have left the label smaller, so it is measured from its full size
        // again.
        member.label->SetFontSize(member.fullSize);
        shared = std::min(shared, member.label->FittedSize());
    }
    for (const Member& member : m_members) member.label->SetFontSize(std::min(member.fullSize, shared));
}

} // namespace Quorvel
