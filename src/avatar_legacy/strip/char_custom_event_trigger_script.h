#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Legacy {

/// Turns a tap on a cell into the message "PressedItem" to it.
class CharCustomEventTriggerScript : public Component {
public:
    Ref<Object> item;

    void OnPointerClick();

private:
    void Awake() override;
};

} // namespace Quorvel::Casino::Legacy
