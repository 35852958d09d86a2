#pragma once

#include "engine/base/color.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quorvel::Casino {

/// A slot machine: everything that differs from one machine to the next, read by the slots, the lobby's slots row and
/// the saves.
struct MachineKind {
    /// "data/slots/<file>.json", which holds its bets, strips, paylines, rewards and tints.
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
    /// The card's figures, which its file must agree with: paylines, and the smallest and largest bet.
    int paylines = 0;
    std::int64_t betMin = 0;
    std::int64_t betMax = 0;
    /// The players the card says are at the machine.
    std::int64_t players = 0;
    /// The card glows as the special offer.
    bool specialOffer = false;
};

/// The slot machines, in the order of the lobby's cards. A machine is its row here, its file and its pictures: the
/// lobby's row gives it a place and scrolls once the cards do not fit, and the saves take its index.
inline constexpr std::array MACHINES{
    MachineKind{"slot1", "SLOT1", "sports", "Sports_", "slots_sports", Color::Hex(0x2385ee), 10, 1'000, 10'000, 17'524,
                true},
    MachineKind{"slot2", "SLOT2", "cars", "Cars_", "slots_cars", Color::Hex(0xd8262e), 25, 10'000, 100'000, 250, false},
    MachineKind{"slot3", "SLOT3", "wars", "Army_", "slots_army", Color::Hex(0x5d7a2a), 50, 100'000, 1'000'000, 6'321,
                false},
};
inline constexpr int MACHINE_COUNT = int(MACHINES.size());

/// Each row names a file, a theme and a title of its own, and a card whose figures can be played.
constexpr bool MachineRowsAreWhole() {
    for (std::size_t id = 0; id < MACHINES.size(); ++id) {
        const MachineKind& kind = MACHINES[id];
        if (kind.file.empty() || kind.assetName.empty() || kind.theme.empty() || kind.titleKey.empty()) return false;
        if (kind.paylines < 1 || kind.betMin < 1 || kind.betMax < kind.betMin || kind.players < 0) return false;
        for (std::size_t other = 0; other < id; ++other)
            if (MACHINES[other].file == kind.file || MACHINES[other].assetName == kind.assetName ||
                MACHINES[other].theme == kind.theme || MACHINES[other].titleKey == kind.titleKey)
                return false;
    }
    return !MACHINES.empty();
}
static_assert(MachineRowsAreWhole(), "each machine needs a file, a name, a theme and a title of its own");

} // namespace Quorvel::Casino
