#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Casino {

struct PlayerData;

/// The two balances of the general record.
enum class Currency { Chips, Diamonds };

/// The one way to change the player's chips and diamonds: nothing else writes `PlayerData::total` or
/// `PlayerData::diamonds` (a test of the build holds to that). Sums saturate, no change leaves a balance below 0, and
/// each change names its reason for the log. A wallet is a handle on one record's balances, so copies share them; it
/// never saves, the caller does.
///
///     Wallet wallet = The::Wallet();
///     if (wallet.Debit(Currency::Diamonds, price, "jackpot raise")) ++level;
///     The::SaveData();
class Wallet {
public:
    explicit Wallet(PlayerData& data) : m_data(&data) {}

    std::int64_t Balance(Currency currency) const;
    std::int64_t Chips() const { return Balance(Currency::Chips); }
    std::int64_t Diamonds() const { return Balance(Currency::Diamonds); }

    /// Adds `amount`, stopping at the top of the range. A negative amount is refused: a loss is a debit.
    bool Credit(Currency currency, std::int64_t amount, std::string_view reason);
    /// Takes `amount` if the balance holds it; otherwise, or for a negative amount, changes nothing.
    bool Debit(Currency currency, std::int64_t amount, std::string_view reason);
    /// Adds a round's signed result, as a table settles it: a loss greater than the balance leaves 0, and the rest of
    /// it is not owed.
    void Settle(Currency currency, std::int64_t change, std::string_view reason);
    /// Puts a table's own count in place of the balance, as the table hands its chips back. A negative count is
    /// refused.
    bool Set(Currency currency, std::int64_t amount, std::string_view reason);

private:
    std::int64_t& Field(Currency currency) const;
    void Write(Currency currency, std::int64_t amount, std::string_view reason) const;
    void Refuse(Currency currency, std::string_view what, std::int64_t amount, std::string_view reason) const;

    PlayerData* m_data;
};

} // namespace Quorvel::Casino
