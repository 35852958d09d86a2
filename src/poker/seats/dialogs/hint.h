#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// The tutorial's bubble: two texts in a row, with an icon among them.
class Hint : public Component {
public:
    WIRED(Object, m_hint);
    WIRED(Image, m_hintIcon);
    WIRED(Label, m_hintText);
    WIRED(Label, m_hintText2);

    /// `iconPos` is the number of texts that come before the icon. The bubble waits a moment before it grows.
    void ShowHint(float animDuration, std::string text, std::string text2 = {}, Sprite icon = {}, int iconPos = 0);
    void HideHint(float animDuration);
};

} // namespace Quorvel::Casino::Poker
