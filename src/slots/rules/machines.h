#pragma once

#include "core/defs/slot_machines.h"

#include <string_view>

/// The slot machines' rows, `MACHINES`, lie with the games' facts (core/defs/slot_machines.h), as the lobby's row and
/// the saves read them too.
namespace Quorvel::Casino::Slots {

using Casino::MACHINE_COUNT;
using Casino::MachineKind;
using Casino::MACHINES;

/// The row of the machine whose file gives it this name; none for another name.
constexpr const MachineKind* MachineNamed(std::string_view assetName) {
    for (const MachineKind& kind : MACHINES)
        if (kind.assetName == assetName) return &kind;
    return nullptr;
}

} // namespace Quorvel::Casino::Slots
