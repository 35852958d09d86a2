#pragma once

#include "core/records/player_data.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorvel::Casino {

/// The tests' own door to what only the save files write. The key to it is befriended by this name, and this header
/// lies outside the include path of the game's code, whose build refuses the name (cmake/LayerOrder.cmake).
struct TestRecords {
    static SaveKey Key() { return SaveKey(); }

    /// A record's members as its save file holds them, balances included.
    template <SavedRecord T>
    static std::vector<SavedField> Fields(T& record) {
        if constexpr (requires { record.Fields(); })
            return record.Fields();
        else
            return record.Fields(Key());
    }
};

/// Puts a balance into a record as a save file would hold it, for a test that starts from one: the game itself changes
/// the balances only through `Wallet`.
inline void SetBalance(PlayerData& data, Currency currency, std::int64_t value) {
    const std::string_view name = currency == Currency::Chips ? "total" : "diamonds";
    for (SavedField& field : TestRecords::Fields(data))
        if (field.name == name) std::get<std::span<std::int64_t>>(field.values)[0] = value;
}

inline void SetChips(PlayerData& data, std::int64_t value) {
    SetBalance(data, Currency::Chips, value);
}

inline void SetDiamonds(PlayerData& data, std::int64_t value) {
    SetBalance(data, Currency::Diamonds, value);
}

} // namespace Quorvel::Casino
