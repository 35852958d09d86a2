/*
 * Tracks whether the player is away, out of chips, removed or just back, and shows the matching
 * overlay on their seat. The flags change through the seat's two signals and through calls made
 * between hands or on return to the game.
 */
#include "poker/table/flow/player_presence.h"

#include "engine/base/console.h"
#include "poker/seats/seat/player_script.h"
#include "poker/seats/seat/players_controller_script.h"

namespace Quorvel::Casino::Poker {

using PokerDefs::PLAYER_ID;

namespace {

bool HasBigBlind() {
    return Record().playersTotal[PLAYER_ID] >= Record().bigBlindValue;
}

} // namespace

void PlayerPresence::Awake() {
    Seat(PLAYER_ID).onReturned.Connect(*this, [this] {
        m_away = false;
        m_backFromKeyboard = true;
    });
    Seat(PLAYER_ID).onCountdownEnded.Connect(*this, [this] {
        // The flags are settled before `onRemoved` is raised, so listeners see the player as
        // removed.
        m_away = m_outOfChips = m_backFromKeyboard = false;
        m_removed = true;
        onRemoved.Raise();
    });
}

void PlayerPresence::Init() {
    m_away = m_outOfChips = m_removed = m_backFromKeyboard = false;
    // A short stack is normal during a hand, so a player who is in it or has folded is not
    // reported.
    if (!IsInHand(Record(), PLAYER_ID) && !Record().foldFlag[PLAYER_ID] && !HasBigBlind()) OutOfChips();
}

void PlayerPresence::AwayFromKeyboard() {
    Console::Line("*AwayFromKeyboard* > playerId: {}", PLAYER_ID);
    m_away = true;
    Seat(PLAYER_ID).ShowAwayFromKeyboard();
}

void PlayerPresence::CheckChips() {
    m_backFromKeyboard = false;
    // A stack equal to the big blind is enough; a removed player is not told again.
    if (!m_removed && !HasBigBlind()) OutOfChips();
}

void PlayerPresence::OutOfChips() {
    Console::Line("*OutOfChips* > playerId: {}", PLAYER_ID);
    m_outOfChips = true;
    Seat(PLAYER_ID).ShowOutOfChips();
}

void PlayerPresence::OnReturnToGame() {
    // The exchange clears the flag as it tests it, so the seat is activated once per removal.
    if (std::exchange(m_removed, false)) scriptPlayers->ActivatePlayer(PLAYER_ID);
    // Coming back from the lobby is coming back to the table, also for a player whose away overlay gave way to the
    // out-of-chips one.
    if (std::exchange(m_away, false)) {
        m_backFromKeyboard = true;
        Seat(PLAYER_ID).HideAwayFromKeyboard();
    }
    // The overlay stays until the stack covers the big blind. When it does, `m_backFromKeyboard`
    // is cleared as well, even if it was set just above.
    if (m_outOfChips && HasBigBlind()) {
        m_outOfChips = m_backFromKeyboard = false;
        Seat(PLAYER_ID).HideOutOfChipsForced();
    }
}

} // namespace Quorvel::Casino::Poker
