#pragma once

#include "core/records/player_data.h"

#include <cstdint>

/// How wheel turns and tickets are held in the record, when a free one comes back and when one counts as there.
/// Kind 0 is lucky, 1 royal. `now` is the network clock, which counts only once it is above `MIN_TIME_TICKS`.
namespace Quorvel::Casino::Prizes::FreeTurns {

enum class Feature { Wheels, Tickets };

/// The four fields of one feature in the record.
struct Turns {
    std::array<bool, 2>& ready;
    std::array<int, 2>& count;
    std::array<int, 2>& state;
    std::array<std::int64_t, 2>& lastDate;
};
Turns Of(PlayerData& data, Feature feature);

/// The most lucky tickets that leave the stock empty before the buy button replaces the advert.
inline constexpr int MAX_TICKET_STATE = 3;

bool IsClockValid(std::int64_t now);
std::int64_t GetDelay(Feature feature, int kind);
bool IsCountdownActive(const Turns& turns, Feature feature, int kind, std::int64_t now);
std::int64_t TimeLeft(const Turns& turns, Feature feature, int kind, std::int64_t now);
/// Only the lucky kind has a free turn that comes back; the royal kind has none to be due.
bool IsDue(const Turns& turns, Feature feature, int kind, std::int64_t now);
/// Of one kind, as the deal card counts them.
int Available(const Turns& turns, Feature feature, int kind, std::int64_t now);
/// Of both kinds, as the shop's button counts them.
int Total(const Turns& turns, Feature feature, std::int64_t now);
bool AnyAvailable(const Turns& turns, Feature feature, std::int64_t now);
/// What the screen's count badge shows: the stock and the ready turn.
int Held(const Turns& turns, int kind);

/// The last free turn of each kind of wheel and ticket no later than now (the lucky wheel's a second after), so that
/// none waits longer than its delay. True if one moved.
bool BoundDates(PlayerData& data, std::int64_t now);

/// A date that the clock's first answer brings back to its own time.
inline constexpr std::int64_t UNDATED = 3'000'000'000'000'000'000;
/// The network clock when it counts, else `UNDATED`.
std::int64_t StampTime(std::int64_t now);

// Wheels

/// Takes a turn from the stock, else the ready one. True if it came from the stock.
bool TakeWheelTurn(PlayerData& data, int kind, std::int64_t now);
/// After a lucky spin that used a free turn: the wait starts a second from now.
void StartWheelCountdown(PlayerData& data, std::int64_t now);
void GrantBoughtWheel(PlayerData& data, int kind, std::int64_t now);

// Tickets

/// Uses the ticket of the stock, else the ready one; a lucky ticket that empties the stock starts the wait.
void UseTicket(PlayerData& data, int kind, std::int64_t now);
void GrantTicket(PlayerData& data, int kind, int count);

/// Sets the lucky kind ready with its wait over.
void ReArmLucky(PlayerData& data, Feature feature, std::int64_t now);

} // namespace Quorvel::Casino::Prizes::FreeTurns
