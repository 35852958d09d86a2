#pragma once

#include "drive/options.h"
#include "drive/script.h"

namespace Quorvel::Drive {

/// Plays a script, each life of the game in a process of its own, and returns the exit status.
int RunScript(Options options, const std::vector<Step>& steps);

} // namespace Quorvel::Drive
