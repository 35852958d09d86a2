#pragma once

#include "core/records/blackjack_player_data.h"
#include "engine/base/random.h"

#include <array>
#include <string>

// Who sits where, which seats are dealt, and what the seat choice offers. Seats are 0 to 2, the dealer is 3.
namespace Quorvel::Casino::Blackjack {

inline constexpr int SEATS = BlackjackPlayerData::SEATS;
inline constexpr int DEALER_ID = SEATS;

int CountHumanSeats(const BlackjackPlayerData& table);
int CountBotSeats(const BlackjackPlayerData& table);
/// The lowest human seat, or −1.
int LowestHumanSeat(const BlackjackPlayerData& table);
/// The tutorial deals seat 1 when the human plays it, else the lowest human seat.
int TutorialSeat(const BlackjackPlayerData& table);
/// Whether the seat is dealt this game.
bool IsDealt(const BlackjackPlayerData& table, int seat);

/// The computer players bet only beside a human, outside the tutorial.
bool BotsBet(const BlackjackPlayerData& table);
/// The human seat whose bet a computer player follows, drawn until one is found; the table must have one.
int PickHumanSeat(const BlackjackPlayerData& table, Random& random);

enum class SeatButton { Hidden, Add, Remove };
struct SeatChoice {
    std::array<SeatButton, SEATS> buttons{};
    /// Keys "player_you" and "player_bot", empty for none; `number` is −1 for no number after it.
    std::array<std::string, SEATS> nameKeys{};
    std::array<int, SEATS> numbers{-1, -1, -1};
};
/// The buttons and names for the table's occupancy, as the record counts it.
SeatChoice ChooseSeatButtons(const BlackjackPlayerData& table);

/// The record's changes of the seat choice; each tells whether it changed anything.
bool AddPlayer(BlackjackPlayerData& table, int seat);
bool AddBot(BlackjackPlayerData& table, int seat, std::int64_t freshStake);
bool RemovePlayer(BlackjackPlayerData& table, int seat);
/// Drops the totals kept for seats that no computer player holds.
void DeleteTempTotals(BlackjackPlayerData& table);

} // namespace Quorvel::Casino::Blackjack
