#pragma once

#include "engine/scene/component.h"
#include "lobby/rules/strips.h"

namespace Quorvel::Casino {

/// What the lobby asks of the shop, whose controller is on the lobby's object.
class ShopTab : public Component {
public:
    virtual ShopStripItems StripItems() const = 0;
    virtual StripLimits GetShopLimits() const = 0;
    /// The strip has moved.
    virtual void SetOverlaysIAPs() = 0;
    /// A slide to the shop has ended.
    virtual void ForcedNavigationItemReselect() = 0;
};

} // namespace Quorvel::Casino
