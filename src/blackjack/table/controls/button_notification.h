#pragma once

#include "engine/scene/object.h"

#include <string>

namespace Quorvel::Casino::Blackjack {

/// An icon that flashes on a button, and a short notice below it.
class ButtonNotificationBlackjack : public Component {
public:
    Ref<Object> icon;
    WIRED(Object, noticeParent);
    std::string messageTranslationID;
    int iconFlashRepeat = 2;
    float iconFlashSpeed = 0.2f;
    float bubbleDisplaySpeed = 0.25f;
    float bubbleDisplayLength = 2;

    void ShowNotification(bool showBubble);
    void HideNotification();
};

} // namespace Quorvel::Casino::Blackjack
