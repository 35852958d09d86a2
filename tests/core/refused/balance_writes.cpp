// The ways to write the player's chips or diamonds other than through `Wallet` and the save files, each of which the
// build must refuse; see the test `core.balance_writes`. Case 0 reads and changes them as the game does. What no type
// can refuse is not here: writes through raw memory, and the whole record rebuilt over itself (see "Money" in
// docs/architecture.md).
#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "core/saves/record_json.h"
#include "core/services/player_manager.h"
#include "core/services/the.h"

#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <tuple>
#include <utility>
#include <variant>

using namespace Quorvel::Casino;

#define WRITE_CHIPS(record, value) (record).total = (value)
#define PUT_IN_PLACE(record, other) (record).ReplaceWith(std::move(other))

/// The chips as the field list holds them.
std::int64_t& ChipsIn(std::vector<SavedField>&& fields) {
    return std::get<std::span<std::int64_t>>(fields.front().values)[0];
}

void Try(PlayerData& data) {
    const std::int64_t before = The::PlayerManager().Data.total + data.diamonds;
    Wallet(data).Settle(Currency::Chips, 5 - before, "planted");
    [[maybe_unused]] const std::int64_t& read = data.total;
    [[maybe_unused]] const auto* address = &data.diamonds;
    [[maybe_unused]] PlayerData copy = data;
    std::int64_t seven = 7;
    (void)seven;
    // The save files read and write the record whole, and a new player's record takes its place.
    if (std::optional<MendedMembers> mended = DeserializeGameData(SerializeGameData(data), data); !mended)
        StartAfresh(data);

#if CASE == 1 // the player manager's record, assigned
    The::PlayerManager().Data.total = 7;
#elif CASE == 2  // The::Data(), added to
    The::Data().total += 7;
#elif CASE == 3  // stepped
    ++data.diamonds;
#elif CASE == 4  // bound to a reference that is not const
    std::int64_t& chips = data.total;
    chips = 7;
#elif CASE == 5  // through auto*
    auto* chips = &data.total;
    *chips = WalletBalance(7);
#elif CASE == 6  // through a member pointer
    auto member = &PlayerData::total;
    data.*member = WalletBalance(7);
#elif CASE == 7  // in a generic lambda
    [](auto& record) { record.total = 7; }(data);
#elif CASE == 8  // a copy of the record with other chips, assigned back
    copy.diamonds = 7;
    data = copy;
#elif CASE == 9  // a record assigned whole
    The::Data() = PlayerData{};
#elif CASE == 10 // in a macro
    WRITE_CHIPS(data, 7);
#elif CASE == 11 // std::tie
    std::tie(data.total, data.diamonds) = std::make_tuple(7, 7);
#elif CASE == 12 // decltype(auto)
    decltype(auto) chips = (data.total);
    chips = WalletBalance(7);
#elif CASE == 13 // memcpy over its address
    std::memcpy(&data.total, &seven, sizeof seven);
#elif CASE == 14 // std::exchange
    std::exchange(data.total, 7);
#elif CASE == 15 // std::swap with another record's
    std::swap(data.diamonds, copy.diamonds);
#elif CASE == 16 // passed to a function that writes a count
    const auto write = [](std::int64_t& count) { count = 7; };
    write(data.total);
#elif CASE == 17 // a count of the table's own handed over as the new balance
    Wallet(data).Set(Currency::Chips, 7, "table hand-over");
#elif CASE == 18 // moved into from a new record
    data = std::move(copy);
#elif CASE == 19 // through the field list, without the save files' key
    ChipsIn(data.Fields()) = 7;
#elif CASE == 20 // through the field list, with a key made of braces
    ChipsIn(data.Fields({})) = 7;
#elif CASE == 21 // a record with other chips put in its place
    data.ReplaceWith(std::move(copy));
#elif CASE == 22 // a new record put in its place with a key made of braces
    data.ReplaceWith(PlayerData{}, {});
#elif CASE == 23 // a key cast from a byte
    ChipsIn(data.Fields(std::bit_cast<SaveKey>('k'))) = 7;
#elif CASE == 24 // a key of a class derived from it
    struct Forged : SaveKey {};
    ChipsIn(data.Fields(Forged{})) = 7;
#elif CASE == 25 // a key copied from where a pointer points
    const SaveKey* nowhere = nullptr;
    ChipsIn(data.Fields(*nowhere)) = 7;
#elif CASE == 26 // a balance built over it, at std::addressof
    std::construct_at(std::addressof(data.total), WalletBalance(7));
#elif CASE == 27 // destroyed and built again as a copy of another record's
    std::destroy_at(std::addressof(data.diamonds));
    std::construct_at(std::addressof(data.diamonds), copy.diamonds);
#elif CASE == 28 // placement new
    new (std::addressof(data.total)) WalletBalance(7);
#elif CASE == 29 // through a reference to the record
    PlayerData& record = The::Data();
    ChipsIn(record.Fields()) = 7;
#elif CASE == 30 // in a lambda that puts a new record in place
    [](PlayerData& record) { record.ReplaceWith(PlayerData{}); }(data);
#elif CASE == 31 // in a macro
    PUT_IN_PLACE(data, copy);
#elif CASE == 32 // a copy's balance rebuilt in place, and the copy put in place of the record
    std::construct_at(std::addressof(copy.total), WalletBalance(7));
    data.ReplaceWith(std::move(copy));
#elif CASE == 33 // the tests' own door, from the game's code
#include "support/balances.h"
    SetChips(data, 7);
#endif
}

// The save files' functions specialised for a record of one's own, to make a key in them.
struct OwnRecord {
    std::vector<SavedField> Fields() { return {}; }
};
namespace Quorvel::Casino {
#if CASE == 34 // the writer of a save file, specialised
template <>
std::string SerializeGameData<OwnRecord>(OwnRecord&) {
    ChipsIn(The::Data().Fields(SaveKey())) = 7;
    return {};
}
#elif CASE == 35 // the reader of a save file, specialised
template <>
std::optional<MendedMembers> DeserializeGameData<OwnRecord>(std::string_view, OwnRecord&) {
    ChipsIn(The::Data().Fields(SaveKey())) = 7;
    return {};
}
#elif CASE == 36 // a new player's record, specialised
template <>
void StartAfresh<OwnRecord>(OwnRecord&) {
    The::Data().ReplaceWith(PlayerData{}, SaveKey());
}
#endif
} // namespace Quorvel::Casino
