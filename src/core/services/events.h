#pragma once

#include "engine/base/signal.h"

#include <cstdint>
#include <string>

/// Application-wide events, kept for an online service. Nothing raises them yet.
namespace Quorvel::Casino::Events {

struct GameManager {
    static inline Signal<std::int64_t, std::int64_t> OnTotalChanged;
};

struct MultiplayerManager {
    static inline Signal<std::int64_t> OnServerTimeSync;
    static inline Signal<std::string> OnRemoteFetched;
};

} // namespace Quorvel::Casino::Events
