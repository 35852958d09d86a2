/*
 * Runs wallet changes against a fresh player record and checks the resulting balances, the
 * returned verdicts and the console lines. One test walks a table of cases once for chips and once
 * for diamonds; the other makes three changes in a row and compares the log they leave. Both swap
 * the process-wide console sink and put the former one back.
 */
#include "core/facades/my_analytics.h"
#include "core/records/player_data.h"
#include "core/records/wallet.h"
#include "core/util/money.h"
#include "support/balances.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvel::Casino {
namespace {

// The starting balance is set directly, not through the wallet, so a row can begin below zero.
struct Case {
    const char* what;
    std::int64_t before;
    std::function<bool(Wallet&, Currency)> change;
    bool done;
    std::int64_t after;
};

TEST(WalletTest, SumsSaturateAndNoChangeLeavesABalanceBelowZero) {
    const auto credit = [](std::int64_t amount) {
        return [amount](Wallet& wallet, Currency currency) { return wallet.Credit(currency, amount, "test"); };
    };
    const auto debit = [](std::int64_t amount) {
        return [amount](Wallet& wallet, Currency currency) { return wallet.Debit(currency, amount, "test"); };
    };
    // Settle's lambda returns true itself, so for these rows only the final balance tells
    // anything.
    const auto settle = [](std::int64_t change) {
        return [change](Wallet& wallet, Currency currency) {
            wallet.Settle(currency, change, "test");
            return true;
        };
    };
    // At the top, MAX - 1 plus 5 would pass the limit by 4, yet the credit counts as done and the
    // balance stops at MAX. A refused change leaves the balance as it was, even at -5, where a
    // debit of 0 is refused too.
    const Case cases[] = {
        {"a credit", 100, credit(50), true, 150},
        {"a credit at the top", Money::MAX - 1, credit(5), true, Money::MAX},
        {"a negative credit", 100, credit(-50), false, 100},
        {"a debit of all there is", 100, debit(100), true, 0},
        {"a debit of more than there is", 100, debit(101), false, 100},
        {"a negative debit", 100, debit(-1), false, 100},
        {"a debit from a negative balance", -5, debit(0), false, -5},
        {"a round's loss", 100, settle(-30), true, 70},
        {"a loss greater than the balance", 100, settle(-300), true, 0},
        {"a round's win at the top", Money::MAX - 1, settle(Money::MAX), true, Money::MAX},
    };
    for (const Currency currency : {Currency::Chips, Currency::Diamonds}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            PlayerData data;
            // Both balances get 42 before the one under test is overwritten, so the other must
            // still read 42 at the end.
            SetChips(data, 42);
            SetDiamonds(data, 42);
            SetBalance(data, currency, c.before);
            Wallet wallet(data);
            const auto sink = Console::SetSink([](Console::Level, const std::string&) {});
            EXPECT_EQ(c.change(wallet, currency), c.done);
            Console::SetSink(sink);
            EXPECT_EQ(wallet.Balance(currency), c.after);
            // The other balance is not touched.
            EXPECT_EQ(wallet.Balance(currency == Currency::Chips ? Currency::Diamonds : Currency::Chips), 42);
        }
    }
}

TEST(WalletTest, EachChangeNamesItsReasonAndANegativeAmountIsReported) {
    PlayerData data;
    SetChips(data, 100);
    std::vector<std::pair<Console::Level, std::string>> lines;
    // The sink holds a reference to the local lines, so it must be replaced before they go out of
    // scope.
    const auto sink =
        Console::SetSink([&lines](Console::Level level, const std::string& text) { lines.emplace_back(level, text); });
    const bool logged = std::exchange(Log::LOG_ENABLED, true);
    Wallet wallet(data);
    wallet.Credit(Currency::Chips, 50, "shop");
    wallet.Debit(Currency::Diamonds, 1, "jackpot raise");
    wallet.Credit(Currency::Chips, -1, "piggy bank");
    Log::LOG_ENABLED = logged;
    Console::SetSink(sink);

    using enum Console::Level;
    // The comparison is exact in order, level and text: a debit beyond the balance is an ordinary
    // line, a negative amount a warning.
    EXPECT_EQ(lines, (std::vector<std::pair<Console::Level, std::string>>{
                         {Line, "WALLET> shop> chips: 100 -> 150"},
                         {Line, "WALLET> jackpot raise> refused a debit of 1 diamonds: 0 held"},
                         {Warning, "WALLET> piggy bank> refused a negative credit of -1 chips"},
                     }));
}

} // namespace
} // namespace Quorvel::Casino
