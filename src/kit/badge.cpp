#include "kit/badge.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void CountBadge::SetCount(int count) {
    constexpr float SECONDS = 0.25f;
    const bool wasShown = std::exchange(m_count, std::max(0, count)) > 0;
    if (count > 0) label->SetText(std::to_string(count));
    if (wasShown == (count > 0)) return;

    Tweens::Kill(Owner());
    if (count > 0)
        TweenScale(Owner().SetActive(true), 1, SECONDS).SetEase(Ease::OutBack);
    else
        TweenScale(Owner(), 0, SECONDS).SetEase(Ease::InBack).OnComplete(*this, [this] { Owner().SetActive(false); });
}

CountBadge& AddBadge(Object& parent, std::string name) {
    const float unit = parent.ArtScale();
    Object& object = AddPicture(parent, std::move(name), "kit/badge", {0, 0}, Vec2(48 * unit)).Owner();
    object.Anchor(Edge::TOP_RIGHT, Vec2(-12 * unit)).SetScale(0).SetActive(false);
    return Instantiate(object,
                       [unit](Object& badge) -> Object& {
                           badge.Add<CountBadge>().label =
                               AddLabel(badge, "Count", "", {0, 0}, Vec2(38 * unit), Styles::Plain(28 * unit));
                           return badge;
                       })
        .Get<CountBadge>();
}

} // namespace Quorvel::Casino
