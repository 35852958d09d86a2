// The ways to write the player's chips or diamonds other than through `Wallet`, each of which the build must refuse;
// see the test `core.balance_writes`. Case 0 reads and changes them as the game does.
#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "core/services/player_manager.h"
#include "core/services/the.h"

#include <cstring>
#include <memory>
#include <tuple>
#include <utility>

using namespace Quorvel::Casino;

#define WRITE_CHIPS(record, value) (record).total = (value)

void Try(PlayerData& data) {
    const std::int64_t before = The::PlayerManager().Data.total + data.diamonds;
    Wallet(data).Settle(Currency::Chips, 5 - before, "planted");
    [[maybe_unused]] const std::int64_t& read = data.total;
    [[maybe_unused]] const auto* address = &data.diamonds;
    [[maybe_unused]] PlayerData copy = data;
    std::int64_t seven = 7;
    (void)seven;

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
#endif
}
