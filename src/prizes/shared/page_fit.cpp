/*
 * Fits a page by its tighter axis and fades notes by the size of the item they follow. For bounds
 * from x -100 to 300 in 200 of room, the scale is 0.5 and the offset -50, which puts their centre,
 * 100, at 0.
 */
#include "prizes/shared/page_fit.h"

#include "engine/scene/screen.h"

#include <algorithm>

namespace Quorvel::Casino::Prizes {

void PageFit::Awake() {
    Screen::LayOut(*this, &PageFit::Fit);
}

void PageFit::Fit() {
    const Object* page = Owner().Parent();
    if (!page) return;
    const Vec2 room = page->Size() * margin, size = bounds.Size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
    m_scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    const Vec2 centre = (bounds.min + bounds.max) * 0.5f;
    const Vec2 at = -centre * m_scale;
    Owner().SetScale(m_scale).SetLocalPosition(at);
    for (const Follower& follower : followers)
        if (follower.object)
            follower.object->SetLocalPosition(follower.home + follower.point * m_scale + at - follower.point);
}

// At the default scales an item at 0.875 gives alpha 0.5.
void ShownInFront::LateUpdate() {
    const Object* item = this->item ? this->item.Get() : Owner().Parent();
    if (!item || frontScale <= backScale) return;
    Owner().SetAlpha((item->Scale().x - backScale) / (frontScale - backScale));
}

} // namespace Quorvel::Casino::Prizes
