// SDL's own folder is on the include path, so a quoted name reaches it too; spaces after the hash hide nothing.
#pragma once

#include "SDL.h"
// clang-format off
# include <poll.h>
// clang-format on
