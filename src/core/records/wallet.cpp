/*
 * Changes one record's chips and diamonds and logs each change. Credit, Debit and Settle work out
 * the new balance and pass it to Write, which stores it; the first two may end in Refuse instead,
 * which only logs. The number is reached through Field, a reference into the record, so no copy is
 * kept here.
 */
#include "core/records/wallet.h"

#include "core/facades/my_analytics.h"
#include "core/records/player_data.h"
#include "core/util/money.h"

#include <algorithm>

namespace Quorvel::Casino {
namespace {

std::string_view Name(Currency currency) {
    return currency == Currency::Chips ? "chips" : "diamonds";
}

} // namespace

std::int64_t Wallet::Balance(Currency currency) const {
    return Field(currency);
}

bool Wallet::Credit(Currency currency, std::int64_t amount, std::string_view reason) {
    if (amount < 0) {
        Refuse(currency, "credit", amount, reason);
        return false;
    }
    Write(currency, Money::Add(Field(currency), amount), reason);
    return true;
}

bool Wallet::Debit(Currency currency, std::int64_t amount, std::string_view reason) {
    // Tested before the subtraction, so the result cannot fall below 0: 50 from 50 leaves 0, while
    // 51 from 50 is refused.
    if (amount < 0 || Field(currency) < amount) {
        Refuse(currency, "debit", amount, reason);
        return false;
    }
    Write(currency, Field(currency) - amount, reason);
    return true;
}

void Wallet::Settle(Currency currency, std::int64_t change, std::string_view reason) {
    // With 100 held, a change of -250 sums to -150 and 0 is stored.
    Write(currency, std::max<std::int64_t>(0, Money::Add(Field(currency), change)), reason);
}

std::int64_t& Wallet::Field(Currency currency) const {
    return (currency == Currency::Chips ? m_data->total : m_data->diamonds).m_value;
}

void Wallet::Write(Currency currency, std::int64_t amount, std::string_view reason) const {
    std::int64_t& balance = Field(currency);
    // A credit of 0, or one at the top of the range, ends here without a log line, yet Credit
    // still gives true.
    if (balance == amount) return;
    if (Log::LOG_ENABLED) Log::l(fmt::format("WALLET> {}> {}: {} -> {}", reason, Name(currency), balance, amount));
    // Comes after the log, which reads the old number through the same reference.
    balance = amount;
}

void Wallet::Refuse(Currency currency, std::string_view what, std::int64_t amount, std::string_view reason) const {
    // Too few to pay is an answer the caller expected; a negative amount is a fault upstream.
    if (amount < 0)
        Console::Warning("WALLET> {}> refused a negative {} of {} {}", reason, what, amount, Name(currency));
    else
        Log::l(fmt::format("WALLET> {}> refused a {} of {} {}: {} held", reason, what, amount, Name(currency),
                           Field(currency)));
}

} // namespace Quorvel::Casino
