#pragma once

#include "core/defs/poker_defs.h"

#include <cstdint>

/// The table's own vocabulary, stakes and timings. Times are in seconds.
namespace Quorvel::Casino::PokerDefs {

enum class State { Init, InitialDraw, PreFlop, Flop, Turn, River, Showdown, Evaluation, End };
enum class DirectAction { None, Fold, Check, Call, Raise, Bet };
/// What the player has chosen ahead of their turn.
enum class IndirectAction { None, CheckFold, Check, CallAny };

/// From the best hand down: 9 less the combination's id.
enum class PokerHandRankings {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPair,
    Pair,
    HighCard,
};

/// The smallest stack that a computer player sits down with.
inline constexpr std::int64_t MIN_TOTAL = 300;
/// The smallest big blind.
inline constexpr std::int64_t MIN_BET = 100;
/// How far a computer player's first stack may lie from the player's, as a share of it.
inline constexpr float AI_TOTAL_MAX_MULTIPLIER = 0.35f;

inline constexpr int HOLE_CARDS = 2;
inline constexpr int COMMUNITY_CARDS = 5;

inline constexpr std::array<std::string_view, TOTAL_CARD_VALUES> CARD_VALUES{
    "VALUE_2", "VALUE_3",  "VALUE_4", "VALUE_5", "VALUE_6", "VALUE_7", "VALUE_8",
    "VALUE_9", "VALUE_10", "VALUE_J", "VALUE_Q", "VALUE_K", "VALUE_A"};

// The cards' backs, in the order of the venues.
inline constexpr int ID_CARD_BG_MONTE_CARLO = 0;
inline constexpr int ID_CARD_BG_KUWAIT = 1;
inline constexpr int ID_CARD_BG_LONDON = 2;
inline constexpr int ID_CARD_BG_LAS_VEGAS = 3;
inline constexpr int ID_CARD_BG_OFFLINE = 4;

inline constexpr int ID_GAME_CHIP_D = 0;
inline constexpr int ID_GAME_CHIP_SB = 1;
inline constexpr int ID_GAME_CHIP_BB = 2;
inline constexpr int TOTAL_GAME_CHIPS = 3;

inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_FOLD = 0;
inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_CHECK = 1;
inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_CALL = 2;
inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_BET = 3;
inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_RAISE = 4;
inline constexpr int ID_GAME_CONTROLS_DIRECT_TEXT_CONFIRM = 5;
inline constexpr int ID_GAME_CONTROLS_INDIRECT_TEXT_CHECK_FOLD = 0;
inline constexpr int ID_GAME_CONTROLS_INDIRECT_TEXT_CHECK = 1;
inline constexpr int ID_GAME_CONTROLS_INDIRECT_TEXT_CALL_ANY = 2;
inline constexpr int ID_GAME_CONTROL_OUT_OF_CHIPS_TEXT_REBUY = 0;
inline constexpr int ID_GAME_CONTROL_OUT_OF_CHIPS_TEXT_CONFIRM = 1;

inline constexpr std::array<std::string_view, TOTAL_COMBINATIONS> COMBINATIONS{
    "HIGH_CARD", "ONE_PAIR",   "TWO_PAIR",       "THREE_OF_A_KIND", "STRAIGHT",
    "FLUSH",     "FULL_HOUSE", "FOUR_OF_A_KIND", "STRAIGHT_FLUSH",  "ROYAL_FLUSH"};

/// By combination: how many of the best five cards make it. The others are kickers.
inline constexpr std::array<int, TOTAL_COMBINATIONS> COMBINATION_CARDS_COUNT{1, 2, 4, 3, 5, 5, 5, 4, 5, 5};
inline constexpr std::array<int, TOTAL_COMBINATIONS> COMBINATION_KICKERS_COUNT{4, 3, 1, 2, 0, 0, 0, 1, 0, 0};

inline constexpr float CARD_SHADOW_DEFAULT_POSY = 0;
inline constexpr float CARD_SHADOW_NEW_POSY = -30;
/// The step between the cards of the deck, in percent of their height.
inline constexpr float CARDS_SHIFT_PERC_Y = 0.05f;

inline constexpr float DURATION_WAITING_FOR_PLAYER = 30;
inline constexpr float DURATION_OUT_OF_CHIPS = 300;
inline constexpr float DURATION_AWAY_FROM_KEYBOARD = 300;
inline constexpr float DURATION_DIALOG_SHOW = 0.35f;
inline constexpr float DURATION_DIALOG_HIDE = 0.15f;
inline constexpr float DURATION_PLAYER_SHOW = 0.5f;
inline constexpr float DURATION_PLAYER_HIDE = 0.5f;
inline constexpr float DURATION_MOVE_CARD = 0.5f;
inline constexpr float DURATION_DEAL_CARD_TO_PLAYER = 0.4f;
inline constexpr float DURATION_DEAL_CARD_TO_COMMUNITY = 0.3f;
inline constexpr float DURATION_MOVE_CARD_SHORT = 0.2f;
inline constexpr float DURATION_ROTATE_CARD_1 = 0.15f;
inline constexpr float DURATION_ROTATE_CARD_2 = 0.125f;
inline constexpr float DURATION_BEFORE_LAST_CARD = 0.2f;
inline constexpr float DURATION_BEFORE_LAST_CARD_2 = 0.125f;
inline constexpr float DURATION_MOVE_GAME_CHIP = 0.35f;
inline constexpr float DURATION_CHANGE_ORDER_CHIP = 0.25f;
inline constexpr float DURATION_GAME_CONTROLS_SHOW = 0.3f;
inline constexpr float DURATION_GAME_CONTROLS_HIDE = 0.125f;
inline constexpr float DURATION_TRANSFER_POT = 0.5f;
inline constexpr float DURATION_TRANSFER_BET_TO_POT = 0.4f;
inline constexpr float DURATION_TRANSFER_BET = 0.35f;
inline constexpr float DELAY_PLAYERS_AUTO_TURN = 0.5f;
inline constexpr float DELAY_SHOW_PLAYERS_COMBINATION = 1.5f;
inline constexpr float DELAY_END_OFF_BETTING_ROUND = 2;
inline constexpr float DELAY_SHOWDOWN = 0.5f;
/// Until the dealer's hand has the deck: when lifting it, when shuffling, when burning a card.
inline constexpr std::array<float, 3> DELAY_BEFORE_LIFT_CARDS{0.41f, 0.525f, 0.42f};

} // namespace Quorvel::Casino::PokerDefs

namespace Quorvel::Casino::Poker {

template <class T>
using BySeat = std::array<T, PokerDefs::MAX_PLAYERS>;

inline constexpr int NO_CARD = -1;
inline constexpr int NO_SEAT = -1;

constexpr int CardNumber(int value, int suit) {
    return value + suit * PokerDefs::TOTAL_CARD_VALUES;
}
constexpr int CardValue(int card) {
    return card % PokerDefs::TOTAL_CARD_VALUES;
}
constexpr int CardSuit(int card) {
    return card / PokerDefs::TOTAL_CARD_VALUES;
}

} // namespace Quorvel::Casino::Poker
