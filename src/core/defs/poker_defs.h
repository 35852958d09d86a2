#pragma once

#include <array>
#include <string_view>

/// The poker values that the records, the cards and the challenges share. The poker table adds its own.
namespace Quorvel::Casino::PokerDefs {

inline constexpr int MAX_PLAYERS = 5;
/// The player's own seat.
inline constexpr int PLAYER_ID = 0;

inline constexpr int ID_CARD_SUIT_HEARTS = 0;
inline constexpr int ID_CARD_SUIT_SPADES = 1;
inline constexpr int ID_CARD_SUIT_CLUBS = 2;
inline constexpr int ID_CARD_SUIT_DIAMONDS = 3;
inline constexpr int TOTAL_CARD_SUITS = 4;

inline constexpr int CARD_VALUE_2 = 0;
inline constexpr int CARD_VALUE_3 = 1;
inline constexpr int CARD_VALUE_4 = 2;
inline constexpr int CARD_VALUE_5 = 3;
inline constexpr int CARD_VALUE_6 = 4;
inline constexpr int CARD_VALUE_7 = 5;
inline constexpr int CARD_VALUE_8 = 6;
inline constexpr int CARD_VALUE_9 = 7;
inline constexpr int CARD_VALUE_10 = 8;
inline constexpr int CARD_VALUE_J = 9;
inline constexpr int CARD_VALUE_Q = 10;
inline constexpr int CARD_VALUE_K = 11;
inline constexpr int CARD_VALUE_A = 12;
inline constexpr int TOTAL_CARD_VALUES = 13;
inline constexpr std::array<std::string_view, TOTAL_CARD_VALUES> CARD_VALUES_SHORT{"2", "3",  "4", "5", "6", "7", "8",
                                                                                   "9", "10", "J", "Q", "K", "A"};

/// A card's number is `value + suit * TOTAL_CARD_VALUES`.
inline constexpr int TOTAL_CARDS = TOTAL_CARD_SUITS * TOTAL_CARD_VALUES;

// A higher id is a stronger hand.
inline constexpr int ID_COMBINATION_HIGH_CARD = 0;
inline constexpr int ID_COMBINATION_ONE_PAIR = 1;
inline constexpr int ID_COMBINATION_TWO_PAIR = 2;
inline constexpr int ID_COMBINATION_THREE_OF_A_KIND = 3;
inline constexpr int ID_COMBINATION_STRAIGHT = 4;
inline constexpr int ID_COMBINATION_FLUSH = 5;
inline constexpr int ID_COMBINATION_FULL_HOUSE = 6;
inline constexpr int ID_COMBINATION_FOUR_OF_A_KIND = 7;
inline constexpr int ID_COMBINATION_STRAIGHT_FLUSH = 8;
inline constexpr int ID_COMBINATION_ROYAL_FLUSH = 9;
inline constexpr int TOTAL_COMBINATIONS = 10;

} // namespace Quorvel::Casino::PokerDefs
