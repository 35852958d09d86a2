#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// Ways for a part of the table to come and go. Each takes over from whatever tweens the object has, so a late hide
// never undoes a newer show.
namespace Quorvel::Casino::Poker {

void SetShown(Object& object, bool shown);
void FadeIn(Object& object, float seconds);
/// Switches the object off at the end.
void FadeOut(Object& object, float seconds);

/// Grows from the `folded` scale with an overshoot.
void PopIn(Object& object, float seconds, Vec2 folded = {0, 0}, float scale = 1);
void PopOut(Object& object, float seconds, Vec2 folded = {0, 0});

/// The hand rankings are a little smaller on the widest screens.
float DialogHeight();

} // namespace Quorvel::Casino::Poker
