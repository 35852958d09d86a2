#pragma once

#include "engine/base/signal.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// How games, prizes, events and the shop report what the player did. A report that nobody listens to is dropped.
///
///     ChallengeHooks::WinInGame(GamesDefs::ID_GAME_POKER, pot);
namespace Quorvel::Casino::ChallengeHooks {

/// A roulette position id, which as a plain number could be taken for an amount.
struct BetPosition {
    int id;
};

void CollectHappySlot();

// Wheels and tickets: 0 lucky, 1 royal
void SpinWheel(int id);
void UpgradeWheel(int id);
void GetFreeSpinInWheelFromAd(int id);
void WinJackpotInWheel(int id);
void ScratchTicket(int id);
void UpgradeTicket(int id);
void AutoscratchTicket(int id);
void WinJackpotInTicket(int id);

// Any game, by its `GamesDefs` id
void PlayGame(int game);
void WinInGame(int game, std::int64_t value);
void LoseInGame(int game, std::int64_t value);
void PlayAllIn(int game);

// Roulette
void UseQuickSpinInRoulette();
void BetInRoulette();
void BetInRoulette(std::int64_t value);
void BetInRoulette(BetPosition position);
void BetInRoulette(BetPosition position, std::int64_t value);
void BetAllInInRoulette(BetPosition position);
void SpinInRouletteWithMartingaleStrategy();

// Poker. Actions: 0 fold, 1 raise, 2 call, 3 check. Blinds: 0 small, 1 big.
void WinInPoker();
void WinInPokerWithCombination(int combination);
void UseFunctionInPoker(int action);
void BeBlindInPoker(int blind);

// Blackjack. Actions: 0 double down, 1 hit, 2 stand.
void WinInBlackjack(int cardSum);
void WinInBlackjackWithDoubleDown();
void MakeSplitInBlackjack();
void UseFunctionInBlackjack(int action);

// Slots
void SpinSlot(int machine);
void AutospinInSlots(int machine);
void MaxBetInSlots(int machine);
void WinInSlots(int machine, std::int64_t value);
void WinJackpotInSlots(int machine);
void GetWinStreakInSlots(int machine);
void GetDoublePrizeInSlots(int machine);

// Events and the shop
void GetTokensInCasinoGrandPrize(std::int64_t value);
void ClaimInCasinoGrandPrize(int prize);
void GetFreeChipsFromAd();
void SpendDiamonds(std::int64_t value);
void BreakPiggyBank();
void MakePurchase();

/// One for each function above, in the same order.
enum class Hook {
    CollectHappySlot,
    SpinWheel,
    UpgradeWheel,
    GetFreeSpinInWheelFromAd,
    WinJackpotInWheel,
    ScratchTicket,
    UpgradeTicket,
    AutoscratchTicket,
    WinJackpotInTicket,
    PlayGame,
    WinInGame,
    LoseInGame,
    PlayAllIn,
    UseQuickSpinInRoulette,
    BetInRoulette,
    BetChipsInRoulette,
    BetOnPositionInRoulette,
    BetChipsOnPositionInRoulette,
    BetAllInInRoulette,
    SpinInRouletteWithMartingaleStrategy,
    WinInPoker,
    WinInPokerWithCombination,
    UseFunctionInPoker,
    BeBlindInPoker,
    WinInBlackjack,
    WinInBlackjackWithDoubleDown,
    MakeSplitInBlackjack,
    UseFunctionInBlackjack,
    SpinSlot,
    AutospinInSlots,
    MaxBetInSlots,
    WinInSlots,
    WinJackpotInSlots,
    GetWinStreakInSlots,
    GetDoublePrizeInSlots,
    GetTokensInCasinoGrandPrize,
    ClaimInCasinoGrandPrize,
    GetFreeChipsFromAd,
    SpendDiamonds,
    BreakPiggyBank,
    MakePurchase,
};

struct Report {
    Hook hook;
    std::string_view name; // The function's, for diagnostics.
    std::optional<int> id; // Its argument that is not `value`.
    std::optional<std::int64_t> value;
};

/// Listeners connect here: `ChallengeHooks::Reported().Connect(*this, &ChallengesHelper::OnReport)`.
Signal<const Report&>& Reported();

} // namespace Quorvel::Casino::ChallengeHooks
