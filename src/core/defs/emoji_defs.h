/*
 * Numbers the emoji and sets where each is won and in what order the picker shows them. An emoji
 * is a pair of set and id, both from 0, and the ids start again in each set, so an id alone does
 * not tell which emoji is meant. The four award tables together hold each of the 51 pairs once,
 * and EMOJI_ORDER joins them at compile time. The five fixed texts are a separate list with ids of
 * their own.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The emoji: five sets, each emoji won from exactly one award table.
namespace Quorvel::Casino::EmojiDefs {

/// {set, id within the set}.
using Emoji = std::array<int, 2>;

inline constexpr int LIST_AUTO_CLOSE_DELAY = 20;
// The sum of the set sizes, 9 + 7 + 3 + 7 + 25, and also of the award tables, 5 + 16 + 14 + 16.
// Nothing here checks either sum, so a new emoji has to raise its set's size and this total, and
// join one table.
inline constexpr int TOTAL_EMOJI = 51;
inline constexpr int TOTAL_EMOJI_SETS = 5;
inline constexpr std::array TOTAL_EMOJI_SET_COUNT{9, 7, 3, 7, 25};

// The set is tested first, so a bad one never indexes the sizes. Set 2 has 3 emoji: {2, 2} exists,
// {2, 3} does not, and negative numbers give false.
constexpr bool Exists(int set, int id) {
    return set >= 0 && set < TOTAL_EMOJI_SETS && id >= 0 && id < TOTAL_EMOJI_SET_COUNT[set];
}

// The ids. Their names count the sets from 1.
inline constexpr int ID_EMOJI_1_LAUGH_1 = 0;
inline constexpr int ID_EMOJI_1_LAUGH_2 = 1;
inline constexpr int ID_EMOJI_1_LAUGH_3 = 2;
inline constexpr int ID_EMOJI_1_CRY_1 = 3;
inline constexpr int ID_EMOJI_1_CRY_2 = 4;
inline constexpr int ID_EMOJI_1_ANGRY_1 = 5;
inline constexpr int ID_EMOJI_1_ANGRY_2 = 6;
inline constexpr int ID_EMOJI_1_SLEEP = 7;
inline constexpr int ID_EMOJI_1_THUG_LIFE = 8;
// The number in the name is one more than the set in a pair: this one is {1, 0}, the first entry
// of DEFAULT_DEALS_EMOJI_ID.
inline constexpr int ID_EMOJI_2_AHOJ = 0;
inline constexpr int ID_EMOJI_2_GOOD_LUCK = 1;
inline constexpr int ID_EMOJI_2_PENIAZE = 2;
inline constexpr int ID_EMOJI_2_ROZMYSLA = 3;
inline constexpr int ID_EMOJI_2_STRES = 4;
inline constexpr int ID_EMOJI_2_TAPNE = 5;
inline constexpr int ID_EMOJI_2_UFF = 6;
inline constexpr int ID_EMOJI_3_COIN = 0;
inline constexpr int ID_EMOJI_3_SOLVANE = 1;
inline constexpr int ID_EMOJI_3_PARTY = 2;
inline constexpr int ID_EMOJI_4_BOOM = 0;
inline constexpr int ID_EMOJI_4_DRINK = 1;
inline constexpr int ID_EMOJI_4_KARTY = 2;
inline constexpr int ID_EMOJI_4_LOSER = 3;
inline constexpr int ID_EMOJI_4_PANIKA = 4;
inline constexpr int ID_EMOJI_4_ROCK = 5;
inline constexpr int ID_EMOJI_4_WINNER = 6;
// These are set 4 in a pair, and their ids run to 24, one less than the set's size.
inline constexpr int ID_EMOJI_5_BLA_BLA = 0;
inline constexpr int ID_EMOJI_5_BORING = 1;
inline constexpr int ID_EMOJI_5_CALCULATOR = 2;
inline constexpr int ID_EMOJI_5_GIVE_UP = 3;
inline constexpr int ID_EMOJI_5_I_DONT_BELIEVE = 4;
inline constexpr int ID_EMOJI_5_NO_WAY = 5;
inline constexpr int ID_EMOJI_5_NO_WAY_2 = 6;
inline constexpr int ID_EMOJI_5_HIGH_FIVE = 7;
inline constexpr int ID_EMOJI_5_DEVIL = 8;
inline constexpr int ID_EMOJI_5_WOODKIN = 9;
inline constexpr int ID_EMOJI_5_PANDEMIC = 10;
inline constexpr int ID_EMOJI_5_PASTE = 11;
inline constexpr int ID_EMOJI_5_PENAZENKA = 12;
inline constexpr int ID_EMOJI_5_MAGIC = 13;
inline constexpr int ID_EMOJI_5_10_BODOV = 14;
inline constexpr int ID_EMOJI_5_SHY = 15;
inline constexpr int ID_EMOJI_5_PEACE = 16;
inline constexpr int ID_EMOJI_5_ZLOMYSELNY = 17;
inline constexpr int ID_EMOJI_5_PSST = 18;
inline constexpr int ID_EMOJI_5_NAPATY = 19;
inline constexpr int ID_EMOJI_5_NOZNICE = 20;
inline constexpr int ID_EMOJI_5_DANCING = 21;
inline constexpr int ID_EMOJI_5_PALEC_DOLE = 22;
inline constexpr int ID_EMOJI_5_HUSLE = 23;
inline constexpr int ID_EMOJI_5_GO_HOME = 24;

// The award tables.
inline constexpr std::array<Emoji, 5> DEFAULT_DEALS_EMOJI_ID{{{1, 0}, {0, 5}, {1, 1}, {0, 3}, {0, 0}}};
// The order of the rows is also the picker's order, where this table takes places 5 to 20. {4, 24}
// is ID_EMOJI_5_GO_HOME.
inline constexpr std::array<Emoji, 16> SECRET_DEALS_EMOJI_ID{{{3, 0},
                                                              {3, 1},
                                                              {0, 6},
                                                              {4, 24},
                                                              {4, 23},
                                                              {3, 2},
                                                              {4, 13},
                                                              {3, 3},
                                                              {3, 6},
                                                              {2, 1},
                                                              {4, 10},
                                                              {2, 2},
                                                              {1, 2},
                                                              {3, 5},
                                                              {0, 2},
                                                              {0, 8}}};
// Places 21 to 34 in the picker. A pair moved here has to leave its old table, or the emoji would
// appear twice.
inline constexpr std::array<Emoji, 14> FREE_PASS_EMOJI_ID{{{1, 5},
                                                           {4, 1},
                                                           {4, 2},
                                                           {4, 3},
                                                           {4, 7},
                                                           {4, 6},
                                                           {4, 4},
                                                           {4, 12},
                                                           {4, 16},
                                                           {1, 3},
                                                           {4, 15},
                                                           {1, 4},
                                                           {1, 6},
                                                           {4, 20}}};
// Places 35 to 50, the end of the picker.
inline constexpr std::array<Emoji, 16> PREMIUM_PASS_EMOJI_ID{{{4, 0},
                                                              {2, 0},
                                                              {4, 14},
                                                              {4, 8},
                                                              {4, 19},
                                                              {4, 5},
                                                              {4, 18},
                                                              {4, 22},
                                                              {3, 4},
                                                              {4, 11},
                                                              {4, 9},
                                                              {0, 1},
                                                              {0, 7},
                                                              {4, 21},
                                                              {0, 4},
                                                              {4, 17}}};

/// The picker's order: the award tables one after another.
inline constexpr auto EMOJI_ORDER = [] {
    // Filled with {0, 0} at first, which is a real emoji: tables with fewer than 51 pairs in all
    // would leave copies of it at the end without an error. More than 51 would write past the end,
    // which does not compile, as this runs at compile time.
    std::array<Emoji, TOTAL_EMOJI> order{};
    // The copy returns the place after the last one written, so the next table follows without a
    // gap: places 0 to 4 here, then 5 onwards.
    auto next = std::ranges::copy(DEFAULT_DEALS_EMOJI_ID, order.begin()).out;
    next = std::ranges::copy(SECRET_DEALS_EMOJI_ID, next).out;
    next = std::ranges::copy(FREE_PASS_EMOJI_ID, next).out;
    std::ranges::copy(PREMIUM_PASS_EMOJI_ID, next);
    return order;
}();

// The text emoji, which read the same in every language.
inline constexpr int ID_TEXT_GOOD_LUCK = 0;
inline constexpr int ID_TEXT_THANKS = 1;
inline constexpr int ID_TEXT_BYE_BYE = 2;
inline constexpr int ID_TEXT_HELLO = 3;
inline constexpr int ID_TEXT_SORRY = 4;
inline constexpr int TOTAL_TEXTS = 5;
inline constexpr std::array<std::string_view, TOTAL_TEXTS> TEXTS{"GOOD LUCK", "THANKS", "BYE BYE", "HELLO", "SORRY"};
// Text ids by place. Each place now holds its own number; a reorder here leaves the ids and TEXTS
// as they are.
inline constexpr std::array CONTENT_TEXT_ORDER{0, 1, 2, 3, 4};

} // namespace Quorvel::Casino::EmojiDefs
