#pragma once

#include "core/services/singleton.h"

namespace Quorvel::Casino {

/// There are no online tables, so it has nothing to do.
class MultiplayerManager : public Singleton<MultiplayerManager> {};

} // namespace Quorvel::Casino
