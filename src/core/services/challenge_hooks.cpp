/*
 * Turns each thing the player did into one `Report` and raises it on a single shared signal. The
 * functions keep no state and check no argument: what a caller passes reaches the listeners
 * unchanged. Which of the optional fields are set depends on the hook, so a listener has to look
 * at `hook` before it reads `id` or `value`.
 */
#include "core/services/challenge_hooks.h"

namespace Quorvel::Casino::ChallengeHooks {

Signal<const Report&>& Reported() {
    // Built on the first call, so a listener may connect, or a report be raised, even while other
    // static objects are still being set up. Every caller gets this same object.
    static Signal<const Report&> signal;
    return signal;
}

void CollectHappySlot() {
    // The report is a temporary that ends with this statement, so a listener that needs it later
    // must copy it. The name stays valid, as `__func__` has static storage. The fields not named
    // here, `id` and `value`, are empty rather than 0.
    Reported().Raise({.hook = Hook::CollectHappySlot, .name = __func__});
}

void SpinWheel(int id) {
    Reported().Raise({.hook = Hook::SpinWheel, .name = __func__, .id = id});
}

void UpgradeWheel(int id) {
    Reported().Raise({.hook = Hook::UpgradeWheel, .name = __func__, .id = id});
}

void GetFreeSpinInWheelFromAd(int id) {
    Reported().Raise({.hook = Hook::GetFreeSpinInWheelFromAd, .name = __func__, .id = id});
}

void WinJackpotInWheel(int id) {
    Reported().Raise({.hook = Hook::WinJackpotInWheel, .name = __func__, .id = id});
}

void ScratchTicket(int id) {
    // Tickets and wheels share their numbers: `SpinWheel(1)` and `ScratchTicket(1)` both report id
    // 1, and only the hook tells them apart.
    Reported().Raise({.hook = Hook::ScratchTicket, .name = __func__, .id = id});
}

void UpgradeTicket(int id) {
    Reported().Raise({.hook = Hook::UpgradeTicket, .name = __func__, .id = id});
}

void AutoscratchTicket(int id) {
    Reported().Raise({.hook = Hook::AutoscratchTicket, .name = __func__, .id = id});
}

void WinJackpotInTicket(int id) {
    Reported().Raise({.hook = Hook::WinJackpotInTicket, .name = __func__, .id = id});
}

void PlayGame(int game) {
    Reported().Raise({.hook = Hook::PlayGame, .name = __func__, .id = game});
}

void WinInGame(int game, std::int64_t value) {
    // `WinInGame(2, 500)` reports id 2 and value 500.
    Reported().Raise({.hook = Hook::WinInGame, .name = __func__, .id = game, .value = value});
}

void LoseInGame(int game, std::int64_t value) {
    Reported().Raise({.hook = Hook::LoseInGame, .name = __func__, .id = game, .value = value});
}

void PlayAllIn(int game) {
    Reported().Raise({.hook = Hook::PlayAllIn, .name = __func__, .id = game});
}

void UseQuickSpinInRoulette() {
    Reported().Raise({.hook = Hook::UseQuickSpinInRoulette, .name = __func__});
}

void BetInRoulette() {
    // `__func__` is "BetInRoulette" in all four overloads, so listeners must tell them apart by
    // the hook, not by the name.
    Reported().Raise({.hook = Hook::BetInRoulette, .name = __func__});
}

void BetInRoulette(std::int64_t value) {
    // A plain number lands here: `BetInRoulette(17)` is a bet of 17 chips with no id, while
    // `BetInRoulette(BetPosition{17})` reports id 17 and no value.
    Reported().Raise({.hook = Hook::BetChipsInRoulette, .name = __func__, .value = value});
}

void BetInRoulette(BetPosition position) {
    Reported().Raise({.hook = Hook::BetOnPositionInRoulette, .name = __func__, .id = position.id});
}

void BetInRoulette(BetPosition position, std::int64_t value) {
    Reported().Raise({.hook = Hook::BetChipsOnPositionInRoulette, .name = __func__, .id = position.id, .value = value});
}

void BetAllInInRoulette(BetPosition position) {
    // Carries the position but no amount, so `value` is empty here.
    Reported().Raise({.hook = Hook::BetAllInInRoulette, .name = __func__, .id = position.id});
}

void SpinInRouletteWithMartingaleStrategy() {
    Reported().Raise({.hook = Hook::SpinInRouletteWithMartingaleStrategy, .name = __func__});
}

void WinInPoker() {
    Reported().Raise({.hook = Hook::WinInPoker, .name = __func__});
}

void WinInPokerWithCombination(int combination) {
    Reported().Raise({.hook = Hook::WinInPokerWithCombination, .name = __func__, .id = combination});
}

void UseFunctionInPoker(int action) {
    // The action numbers overlap with those of blackjack: 0 is a fold here and a double down
    // there.
    Reported().Raise({.hook = Hook::UseFunctionInPoker, .name = __func__, .id = action});
}

void BeBlindInPoker(int blind) {
    Reported().Raise({.hook = Hook::BeBlindInPoker, .name = __func__, .id = blind});
}

void WinInBlackjack(int cardSum) {
    // The card sum travels as `id`, not as `value`: a win with 21 reports id 21 and no amount.
    Reported().Raise({.hook = Hook::WinInBlackjack, .name = __func__, .id = cardSum});
}

void WinInBlackjackWithDoubleDown() {
    // Raises its own hook alone; `WinInBlackjack` is not reported along with it.
    Reported().Raise({.hook = Hook::WinInBlackjackWithDoubleDown, .name = __func__});
}

void MakeSplitInBlackjack() {
    Reported().Raise({.hook = Hook::MakeSplitInBlackjack, .name = __func__});
}

void UseFunctionInBlackjack(int action) {
    Reported().Raise({.hook = Hook::UseFunctionInBlackjack, .name = __func__, .id = action});
}

void SpinSlot(int machine) {
    Reported().Raise({.hook = Hook::SpinSlot, .name = __func__, .id = machine});
}

void AutospinInSlots(int machine) {
    Reported().Raise({.hook = Hook::AutospinInSlots, .name = __func__, .id = machine});
}

void MaxBetInSlots(int machine) {
    Reported().Raise({.hook = Hook::MaxBetInSlots, .name = __func__, .id = machine});
}

void WinInSlots(int machine, std::int64_t value) {
    Reported().Raise({.hook = Hook::WinInSlots, .name = __func__, .id = machine, .value = value});
}

void WinJackpotInSlots(int machine) {
    Reported().Raise({.hook = Hook::WinJackpotInSlots, .name = __func__, .id = machine});
}

void GetWinStreakInSlots(int machine) {
    Reported().Raise({.hook = Hook::GetWinStreakInSlots, .name = __func__, .id = machine});
}

void GetDoublePrizeInSlots(int machine) {
    Reported().Raise({.hook = Hook::GetDoublePrizeInSlots, .name = __func__, .id = machine});
}

void GetTokensInCasinoGrandPrize(std::int64_t value) {
    // An amount without an id, the reverse of `ClaimInCasinoGrandPrize`, which reports the prize
    // as `id` and leaves `value` empty.
    Reported().Raise({.hook = Hook::GetTokensInCasinoGrandPrize, .name = __func__, .value = value});
}

void ClaimInCasinoGrandPrize(int prize) {
    Reported().Raise({.hook = Hook::ClaimInCasinoGrandPrize, .name = __func__, .id = prize});
}

void GetFreeChipsFromAd() {
    Reported().Raise({.hook = Hook::GetFreeChipsFromAd, .name = __func__});
}

void SpendDiamonds(std::int64_t value) {
    // The amount goes out with the sign the caller gave it.
    Reported().Raise({.hook = Hook::SpendDiamonds, .name = __func__, .value = value});
}

void BreakPiggyBank() {
    Reported().Raise({.hook = Hook::BreakPiggyBank, .name = __func__});
}

void MakePurchase() {
    Reported().Raise({.hook = Hook::MakePurchase, .name = __func__});
}

} // namespace Quorvel::Casino::ChallengeHooks
