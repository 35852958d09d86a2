/*
 * Builds a count badge sized by its parent's art scale, with its label centred on the picture.
 */
#include "kit/badge.h"

namespace Quorvel::Casino {

CountBadge& AddBadge(Object& parent, std::string name) {
    const float unit = parent.ArtScale();
    Object& object = AddPicture(parent, std::move(name), "kit/badge", {0, 0}, Vec2(48 * unit)).Owner();
    object.Anchor(Edge::TOP_RIGHT, Vec2(-12 * unit)).SetScale(0).SetActive(false);
    return Instantiate(object,
                       [unit](Object& badge) -> Object& {
                           // The label is set inside the builder, so the badge returned by Get
                           // already has it.
                           badge.Add<CountBadge>().label =
                               AddLabel(badge, "Count", "", {0, 0}, Vec2(38 * unit), Styles::Plain(28 * unit));
                           return badge;
                       })
        .Get<CountBadge>();
}

} // namespace Quorvel::Casino
