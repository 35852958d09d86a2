#pragma once

#include "core/records/saved_field.h"
#include "slots/rules/machine_data.h"

namespace Quorvel::Casino::Slots {

/// "slots.dat": whether the tutorial was played, and where each reel stands.
struct SlotSaveData {
    static constexpr const char* FILE_NAME = "slots.dat";

    bool PlayerTutorial = false;
    /// The strip position of each reel, reel 0 first. A file may hold fewer.
    std::vector<int> Matrix;

    SlotSaveData() = default;
    SlotSaveData(bool playedTutorial, std::vector<int> matrix)
        : PlayerTutorial(playedTutorial), Matrix(std::move(matrix)) {}

    std::vector<SavedField>
    Fields() { // The reels check the positions, and leave a reel alone whose position is off its strip.
        return {SAVED(PlayerTutorial), SAVED(Matrix)};
    }
};

} // namespace Quorvel::Casino::Slots
