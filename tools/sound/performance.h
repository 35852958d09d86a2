#pragma once

#include "sound/recipe.h"
#include "sound/track.h"

namespace Quorvel::Sound {

/// Plays a recipe that `WholeSource` accepts. The same recipe always gives the same sound.
Track Perform(const Cookbook& book, const std::string& name);

} // namespace Quorvel::Sound
