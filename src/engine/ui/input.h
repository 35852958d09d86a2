#pragma once

#include "engine/ui/control.h"
#include "engine/ui/hit_map.h"

/// The one finger, and the keys. Positions are in world units.
namespace Quorvel::Input {

bool IsTouching();
/// True in the frame in which it happened, wherever it was. Test your scene's `IsHidden` yourself.
bool TouchBegan();
Vec2 TouchPosition();

/// The topmost object that stops the pointer at that point.
Object* ObjectAt(Vec2 world);
/// For many points in a row, between two frames.
HitMap MapHits();
/// The part of an object's rectangle that the player can see, if nothing covers it; empty if it is not drawn.
Rect ShownRect(const Object& object);

/// While set, no component sees a key.
void SetKeysBlocked(bool blocked);

/// For the window and the driver: events are delivered in the next frame.
void PostPointerDown(Vec2 world);
void PostPointerMove(Vec2 world);
void PostPointerUp(Vec2 world);
void PostKey(Key key);

} // namespace Quorvel::Input
