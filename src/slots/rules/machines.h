#pragma once

#include "core/defs/games_defs.h"
#include "engine/base/color.h"

#include <array>
#include <string_view>

/// The three slot machines. Each is one row of `MACHINES`, in the order of the lobby's cards, and one file of bets,
/// strips, paylines and tints among the shipped data that the row names.
namespace Quorvel::Casino::Slots {

struct MachineKind {
    /// "data/slots/<file>.json".
    std::string_view file;
    /// The name the file gives the machine: it chooses the symbols' pictures.
    std::string_view assetName;
    /// The folder of its pictures, "slots/<theme>/...": backdrop, cabinet, card, emblem and symbols.
    std::string_view theme;
    /// What the machine's name makes of its symbols' picture names, as in "Sports_Pic1".
    std::string_view picturePrefix;
    /// The card's title; "<titleKey>_info" is the text on its back.
    std::string_view titleKey;
    /// The card's own colour.
    Color accent;
};

inline constexpr std::array<MachineKind, 3> MACHINES{{
    {"slot1", "SLOT1", "sports", "Sports_", "slots_sports", Color::Hex(0x2385ee)},
    {"slot2", "SLOT2", "cars", "Cars_", "slots_cars", Color::Hex(0xd8262e)},
    {"slot3", "SLOT3", "wars", "Army_", "slots_army", Color::Hex(0x5d7a2a)},
}};
inline constexpr int MACHINE_COUNT = int(MACHINES.size());

/// The row of the machine whose file gives it this name; none for another name.
constexpr const MachineKind* MachineNamed(std::string_view assetName) {
    for (const MachineKind& kind : MACHINES)
        if (kind.assetName == assetName) return &kind;
    return nullptr;
}

/// The lobby and the saves know the machines by the games' table, which lies below the slots.
constexpr bool MachinesMatchGamesDefs() {
    if (GamesDefs::SLOTS_NAME.size() != MACHINES.size()) return false;
    for (std::size_t id = 0; id < MACHINES.size(); ++id)
        if (GamesDefs::SLOTS_NAME[id] != MACHINES[id].theme) return false;
    return GamesDefs::SLOTS_PAYLINES.size() == MACHINES.size() &&
           GamesDefs::SLOTS_BET_LIMIT_MIN.size() == MACHINES.size();
}
static_assert(MachinesMatchGamesDefs());

} // namespace Quorvel::Casino::Slots
