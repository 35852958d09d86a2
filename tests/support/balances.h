#pragma once

#include "core/records/player_data.h"

#include <span>
#include <string_view>
#include <variant>

namespace Quorvel::Casino {

/// Puts a balance into a record as a save file would hold it, for a test that starts from one: the game itself changes
/// the balances only through `Wallet`.
inline void SetBalance(PlayerData& data, Currency currency, std::int64_t value) {
    const std::string_view name = currency == Currency::Chips ? "total" : "diamonds";
    for (SavedField& field : data.Fields())
        if (field.name == name) std::get<std::span<std::int64_t>>(field.values)[0] = value;
}

inline void SetChips(PlayerData& data, std::int64_t value) {
    SetBalance(data, Currency::Chips, value);
}

inline void SetDiamonds(PlayerData& data, std::int64_t value) {
    SetBalance(data, Currency::Diamonds, value);
}

} // namespace Quorvel::Casino
