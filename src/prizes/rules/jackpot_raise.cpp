/*
 * Prepares the figures for a jackpot raise and carries the raise out against the player's
 * diamonds. `Lay` works on plain values and changes nothing, while `Raise` goes through
 * `StoredLevel`, pays from the wallet and then moves the level up.
 */
#include "prizes/rules/jackpot_raise.h"

#include "core/records/wallet.h"
#include "prizes/rules/ticket_defs.h"
#include "prizes/rules/wheel_defs.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes::JackpotRaise {

std::int64_t Jackpot(FreeTurns::Feature feature, int kind, int level) {
    return feature == FreeTurns::Feature::Wheels ? WheelDefs::GetJackpot(kind, level)
                                                 : TicketDefs::GetJackpot(kind, level);
}

int Price(FreeTurns::Feature feature, int kind, int level) {
    return feature == FreeTurns::Feature::Wheels ? WheelDefs::UpgradePrice(kind, level)
                                                 : TicketDefs::UpgradePrice(kind, level);
}

// A lucky ticket at level 1 with 12 diamonds gives 20,000 and 40,000 chips, "4/5", a price of 10
// and `canRaise` true. The top level is handled first because `level + 1` would read past the end
// of the tables.
Layout Lay(FreeTurns::Feature feature, int kind, int level, std::int64_t diamonds) {
    if (level >= TOTAL_JACKPOT_UPGRADES) {
        return {.oldValue = Jackpot(feature, kind, TOTAL_JACKPOT_UPGRADES - 1),
                .newValue = Jackpot(feature, kind, TOTAL_JACKPOT_UPGRADES),
                .availableUpgrades = fmt::format("0/{}", TOTAL_JACKPOT_UPGRADES),
                .price = Price(feature, kind, TOTAL_JACKPOT_UPGRADES),
                .canRaise = false,
                .final = true};
    }
    const int price = Price(feature, kind, level + 1);
    return {.oldValue = Jackpot(feature, kind, level),
            .newValue = Jackpot(feature, kind, level + 1),
            .availableUpgrades = fmt::format("{}/{}", TOTAL_JACKPOT_UPGRADES - level, TOTAL_JACKPOT_UPGRADES),
            .price = price,
            .canRaise = diamonds >= price,
            .final = false};
}

// Reading the level also repairs it: the clamped value is written back to the record, and the
// reference lets `Raise` change it in place.
int& StoredLevel(PlayerData& data, FreeTurns::Feature feature, int kind) {
    int& level =
        feature == FreeTurns::Feature::Wheels ? data.wheelJackpotUpgrade[kind] : data.ticketJackpotUpgrade[kind];
    level = std::clamp(level, 0, TOTAL_JACKPOT_UPGRADES);
    return level;
}

int Raise(PlayerData& data, FreeTurns::Feature feature, int kind) {
    int& level = StoredLevel(data, feature, kind);
    if (level >= TOTAL_JACKPOT_UPGRADES) return 0;
    const int price = Price(feature, kind, level + 1);
    // The payment comes before the level, so a refused debit leaves the level as it was.
    if (!Wallet(data).Debit(Currency::Diamonds, price, "jackpot raise")) return 0;
    ++level;
    return price;
}

} // namespace Quorvel::Casino::Prizes::JackpotRaise
