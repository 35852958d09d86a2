#pragma once

#include "drive/script.h"
#include "engine/scene/object.h"
#include "engine/ui/hit_map.h"

#include <optional>

namespace Quorvel::Drive {

/// Calls `visit` for each active object of each scene that is not hidden.
void ForEachActive(const std::function<void(Object&)>& visit);

bool IsShown(const Object& object);
/// The shown objects that a label's text or the end of a path names.
std::vector<Object*> FindShown(const Word& target);
/// The texts of the shown labels on and below an object.
std::vector<std::string> TextsOf(const Object& object);

/// A point at which a touch would reach the object, or the control that it is part of. A map of the screen, if given,
/// spares a walk of the trees for each point tried.
std::optional<Vec2> ReachablePoint(const Object& object, const HitMap* hits = nullptr);
/// The same for a target, which may also be a pixel. Fails with the reason if there is none.
Vec2 PointOf(const Word& target);
/// The controls that are interactable and can be touched now.
std::vector<Object*> ReachableControls();

/// Prints a line for each visible label and reachable control.
void ListScreen();
/// Prints a line for each visible text and reachable button that is smaller than the look allows.
void ListSmallThings();

} // namespace Quorvel::Drive
