#pragma once

#include "core/flow/run_state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quorvel::Casino {

/// What the lobby hands to a table that opens, and the table hands back when it is left.
struct LoadingParameters {
    static inline std::string sceneName;
    static inline int sceneId = 0;
    static inline int activeGame = -1;
    static inline int activeGameCasino = 0; // For the slots, the machine.
    static inline int activeGameNumberOfPlayers = 0;
    static inline bool activeGameEuropeanTable = true;
    static inline std::string activeGameSlot;
    static inline bool backToTableFlag = false;

    static inline std::string avatarName;
    static inline std::vector<int> avatarAssets;
    static inline std::vector<int> avatarColors;
    static inline std::vector<int> avatarLayers;

    static void SetPlayersAvatar(std::string name, std::span<const int> assets, std::span<const int> colors,
                                 std::span<const int> layers);
    /// Back to the values that a run begins with.
    static void Reset();
    static inline const bool runStateKept = RunState::Add(&Reset);
};

} // namespace Quorvel::Casino
