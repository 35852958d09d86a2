/*
 * Checks how cards are ranked, first one hand at a time and then between seats. GetCombination
 * reduces two to seven cards to a combination and its best five, and GetBestCards compares those
 * results to find the winners and the card that decided between them. Both tests run over tables
 * of cases and print the cards or the board on failure, to show which case broke.
 */
#include "poker/table/table_player.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::Poker {
namespace {

using namespace PokerDefs;

TEST(PokerHand, PicksAndOrdersTheBestFive) {
    const struct {
        const char* cards;
        int combination;
        // The order counts as well as the choice. Straights and flushes rise, as do the two ranks
        // of two pair and of a full house, while kickers and high cards fall.
        const char* best;
    } cases[] = {
        {"4h Ks", ID_COMBINATION_HIGH_CARD, "Ks 4h"},
        {"9d 9h", ID_COMBINATION_ONE_PAIR, "9d 9h"},
        {"2h Qs 9d Kc 4h As 7c", ID_COMBINATION_HIGH_CARD, "As Kc Qs 9d 7c"},
        {"Qh Ks Ad 2c 3h", ID_COMBINATION_HIGH_CARD, "Ad Ks Qh 3h 2c"},
        {"2h 2s 9d Kc 4h As 7c", ID_COMBINATION_ONE_PAIR, "2h 2s As Kc 9d"},
        {"Kh Ks 9d 9c 5h 5s 2c", ID_COMBINATION_TWO_PAIR, "9d 9c Kh Ks 5h"},
        {"7h 7s 7d Kc 4h Js 2c", ID_COMBINATION_THREE_OF_A_KIND, "7h 7s 7d Kc Js"},
        {"Ah 2s 3d 4c 5h 5s Kc", ID_COMBINATION_STRAIGHT, "Ah 2s 3d 4c 5h"},
        {"Ah 2s 3d 4c 5h 6s Kc", ID_COMBINATION_STRAIGHT, "2s 3d 4c 5h 6s"},
        {"4h 5s 6d 7c 8h 9s Tc", ID_COMBINATION_STRAIGHT, "6d 7c 8h 9s Tc"},
        {"2h Kh 9h 4h Jh 6h Ks", ID_COMBINATION_FLUSH, "4h 6h 9h Jh Kh"},
        {"4h 4s 4d Qc Qh Qs Ac", ID_COMBINATION_FULL_HOUSE, "4h 4s Qc Qh Qs"},
        {"4h 4s 4d Qc Qh Ks Kc", ID_COMBINATION_FULL_HOUSE, "4h 4s 4d Ks Kc"},
        {"4h 4s 4d 4c Qh Qs Qc", ID_COMBINATION_FOUR_OF_A_KIND, "4h 4s 4d 4c Qh"},
        {"6s Ad 2d 3d 4d 5d Kd", ID_COMBINATION_STRAIGHT_FLUSH, "Ad 2d 3d 4d 5d"},
        {"Ah 9c Tc Jc Qc Kc Ac", ID_COMBINATION_ROYAL_FLUSH, "Tc Jc Qc Kc Ac"},
    };
    for (const auto& [cards, combination, best] : cases) {
        const Hand hand = GetCombination(ParseCards(cards));
        std::vector<int> expected = ParseCards(best);
        // Hands of fewer than five cards are filled up with NO_CARD, so "Ks 4h" is expected with
        // three empty places behind it.
        expected.resize(5, NO_CARD);
        EXPECT_EQ(hand.combination, combination) << cards;
        EXPECT_EQ(std::vector(hand.cards.begin(), hand.cards.end()), expected) << cards;
    }
}

TEST(PokerHand, BreaksTiesAndNamesTheKicker) {
    const struct {
        const char* board;
        std::vector<std::string> holes;
        // Seats that share the pot, counted by their place in holes; a full tie lists them all.
        std::vector<int> winners;
        // The card that settles equal combinations, or empty if the combination itself decides or
        // the pot is split. With ace high on both sides, Kc beats the board's jack.
        const char* kicker;
    } cases[] = {
        {"2h 7s 9d Jc 4h", {"As 3d", "Ad Kc"}, {1}, "Kc"},
        {"2h 7s 9d Jc Jh", {"As Td", "Ad Qc", "Kc Qd"}, {1}, "Qc"},
        {"Ah Ks Qd 9c 9h", {"2s 3d", "4d 5c"}, {0, 1}, ""},
        {"2h 7s 9d Jc 4h", {"9s Ad", "Js 3c"}, {1}, ""},
        {"Kh Ks 2d 7c 4h", {"7s 3d", "4d Ac"}, {0}, ""},
        {"Kh Ks 7d 7c 2h", {"3s 3d", "4d 5c"}, {1}, "5c"},
        {"Kh Ks Kd 7c 2h", {"As 8d", "Ad 9c"}, {1}, "9c"},
        {"2h 3s 4d 5c Kh", {"As Qd", "6d Jc"}, {1}, ""},
        {"Ah Kh 9h 7h 2s", {"3h Qd", "4h 2c"}, {1}, ""},
        {"9h 9s 4d 4c 2h", {"4s Ad", "9d 3c", "2s 2d"}, {1}, ""},
        {"9h 9s 9d 4c 2h", {"Ks Kd", "4d Ac"}, {0}, ""},
        {"9h 9s 9d 9c 2h", {"Ks Kd", "4d Ac"}, {1}, "Ac"},
        {"Th Jh Qh Kh Ah", {"9h 8h", "2d 3c", "As Ad"}, {0, 1, 2}, ""},
    };
    for (const auto& [board, holes, winners, kicker] : cases) {
        BySeat<Hand> hands;
        // Seats without hole cards keep a default Hand, which must not turn up among the winners.
        for (size_t seat = 0; seat < holes.size(); ++seat)
            hands[seat] = GetCombination(ParseCards(holes[seat] + " " + board));
        const BestCards best = GetBestCards(hands);
        EXPECT_EQ(best.winners, winners) << board;
        EXPECT_EQ(best.kicker, *kicker ? ParseCards(kicker)[0] : NO_CARD) << board;
    }
}

} // namespace
} // namespace Quorvel::Casino::Poker
