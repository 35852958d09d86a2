/*
 * Passes a click on its own object on to another one: Awake subscribes to the owner's
 * EventTrigger, and a click logs a line and sends "PressedItem" to item, which has to be set
 * before the first click.
 */
#include "avatar_legacy/strip/char_custom_event_trigger_script.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/rules/legacy_rules.h"
#include "core/avatar/avatar_look.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Quorvel::Casino::Legacy {

void CharCustomEventTriggerScript::Awake() {
    Owner().Get<EventTrigger>().onClick.Connect(*this, [this](const PointerEvent&) { OnPointerClick(); });
}

void CharCustomEventTriggerScript::OnPointerClick() {
    Console::Line("OnPointerClick()");
    item->Send("PressedItem");
}

} // namespace Quorvel::Casino::Legacy
