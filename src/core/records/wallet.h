#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace Quorvel::Casino {

struct PlayerData;

/// The two balances of the general record.
enum class Currency { Chips, Diamonds };

/// One of the two balances of the general record, `PlayerData::total` and `PlayerData::diamonds`. It reads as a
/// number anywhere, but nothing outside `Wallet` and the record's own field list, which the save files read and
/// write, can change it: it cannot be assigned, stepped or bound to a number that is not const, its address is
/// const, and only the record makes or copies one, so that none is built in its place; such code does not compile
/// (`core.balance_writes` tries each way). A copy of a record copies it.
class WalletBalance {
public:
    WalletBalance& operator=(const WalletBalance&) = delete;
    /// Its address reads it only.
    constexpr const WalletBalance* operator&() const { return this; }

    constexpr operator std::int64_t() const { return m_value; }

private:
    friend class Wallet;
    friend struct PlayerData;

    constexpr explicit WalletBalance(std::int64_t value) : m_value(value) {}
    constexpr WalletBalance(const WalletBalance&) = default;

    std::int64_t m_value;
};

/// The one way to change the player's chips and diamonds. Sums saturate, no change leaves a balance below 0, and each
/// change names its reason for the log. A table that counts a round's chips itself hands over what it won or lost
/// with `Settle`, never a count of its own. A wallet is a handle on one record's balances, so copies share them; it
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

private:
    std::int64_t& Field(Currency currency) const;
    void Write(Currency currency, std::int64_t amount, std::string_view reason) const;
    void Refuse(Currency currency, std::string_view what, std::int64_t amount, std::string_view reason) const;

    PlayerData* m_data;
};

} // namespace Quorvel::Casino

template <>
struct fmt::formatter<Quorvel::Casino::WalletBalance> : fmt::formatter<std::int64_t> {
    auto format(const Quorvel::Casino::WalletBalance& balance, fmt::format_context& context) const {
        return fmt::formatter<std::int64_t>::format(std::int64_t(balance), context);
    }
};
