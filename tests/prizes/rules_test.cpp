/*
 * Checks the prize rules without any screen: the prize tables, the wheel's draw and spin, free
 * turns, jackpot raises, ticket faces and the result texts. Draws run on locally seeded random
 * sources and times are passed in as tick counts, which makes the results repeatable. Many
 * expectations are computed from the same tables the rules read, so literal amounts pin some
 * entries as well. The free-turn and raise functions change a PlayerData in place, so the order of
 * calls within such a test matters: a turn taken or a diamond spent carries over to the lines
 * after it.
 */
#include "core/time/ticks.h"
#include "core/time/time_client.h"
#include "engine/base/random.h"
#include "prizes/rules/free_turns.h"
#include "prizes/rules/jackpot_raise.h"
#include "prizes/rules/result_texts.h"
#include "prizes/rules/ticket_defs.h"
#include "prizes/rules/ticket_draw.h"
#include "prizes/rules/wheel_defs.h"
#include "prizes/rules/wheel_spin.h"
#include "support/balances.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace Quorvel::Casino::Prizes {
namespace {

TEST(PrizeTables, EveryLevelMultipliesExactly) {
    // Wheel multipliers in tenths for levels 0 to 5, so that the expectation stays in whole chips.
    // Position 3 of the lucky wheel at level 2 gives 10'000 / 10 * 14 = 14'000.
    const int tenths[]{10, 12, 14, 16, 18, 20};
    for (int level = 0; level <= 5; ++level) {
        for (int id = 0; id < 16; ++id) {
            // A wheel position is not an index into the prize table: the order table translates it
            // first. Dividing before multiplying is exact only for base prizes that are multiples
            // of ten.
            EXPECT_EQ(WheelDefs::GetLuckyWheelChips(id, level),
                      WheelDefs::CHIPS_LUCKY_WHEEL[WheelDefs::CHIPS_ORDER_LUCKY_WHEEL[id]] / 10 * tenths[level]);
            EXPECT_EQ(WheelDefs::GetRoyalWheelChips(id, level),
                      WheelDefs::CHIPS_ROYAL_WHEEL[WheelDefs::CHIPS_ORDER_ROYAL_WHEEL[id]] / 10 * tenths[level]);
            // Tickets use the id as the table index directly and have multipliers of their own;
            // the cast would drop any fraction.
            const int times = int(TicketDefs::JACKPOT_UPGRADE_MULTIPLIER[level]);
            EXPECT_EQ(TicketDefs::GetLuckyTicketChips(id, level), TicketDefs::CHIPS_LUCKY_TICKET[id] * times);
            EXPECT_EQ(TicketDefs::GetRoyalTicketChips(id, level), TicketDefs::CHIPS_ROYAL_TICKET[id] * times);
        }
    }
    // Literal amounts, because the loop above takes its expectations from the tables themselves
    // and would not notice a changed entry. Level 5 doubles the wheel's jackpot: 85'000 becomes
    // 170'000.
    EXPECT_EQ(WheelDefs::GetLuckyWheelChips(10, 0), 85'000);
    EXPECT_EQ(WheelDefs::GetLuckyWheelChips(3, 2), 14'000);
    EXPECT_EQ(WheelDefs::GetLuckyWheelJackpot(5), 170'000);
    EXPECT_EQ(WheelDefs::GetRoyalWheelJackpot(5), 5'600'000);
    EXPECT_EQ(WheelDefs::GetRoyalWheelChips(12, 4), 180'000);
    EXPECT_EQ(TicketDefs::GetRoyalTicketJackpot(5), 2'400'000);
}

TEST(PrizeTables, TheLegendsRangeLeavesOutTheJackpotAndWhatIsNeverDrawn) {
    // A row holds wheel or ticket, kind 0 for lucky or 1 for royal, the jackpot level, then the
    // smallest and largest prize expected. Level 5 doubles the lucky wheel's range, while the
    // lucky ticket's grows tenfold from 1'000 to 10'000 at its low end.
    struct Case {
        bool wheel;
        int kind, level, low, high;
    };
    // The royal items never draw their four smallest prizes.
    for (const Case c :
         {Case{true, 0, 0, 10'000, 80'000}, Case{true, 1, 0, 700'000, 2'600'000}, Case{true, 0, 5, 20'000, 160'000},
          Case{false, 0, 0, 1'000, 9'400}, Case{false, 1, 0, 75'000, 225'000}, Case{false, 0, 5, 10'000, 94'000}}) {
        SCOPED_TRACE(::testing::Message() << c.wheel << " " << c.kind << " " << c.level);
        const auto range = c.wheel ? WheelDefs::PrizeRange(c.kind, c.level) : TicketDefs::PrizeRange(c.kind, c.level);
        EXPECT_EQ(range, std::make_pair(c.low, c.high));
    }
}

TEST(PrizeTables, WeightsFollowThePositions) {
    int lucky = 0, royal = 0;
    for (int id = 0; id < 16; ++id) {
        lucky += WheelDefs::GetLuckyWheelChipsProbability(id);
        royal += WheelDefs::GetRoyalWheelChipsProbability(id);
    }
    // A sum of 100 lets a weight be read as a percentage, which the draw test below relies on when
    // it divides by 100.
    EXPECT_EQ(lucky, 100);
    EXPECT_EQ(royal, 100);
    EXPECT_EQ(WheelDefs::GetLuckyWheelChipsProbability(15), 15);
    EXPECT_EQ(WheelDefs::GetRoyalWheelChipsProbability(10), 30);
    // These four positions stay on the royal wheel but carry no weight, so a draw should not land
    // on them.
    for (int position : {0, 3, 5, 12}) EXPECT_EQ(WheelDefs::GetRoyalWheelChipsProbability(position), 0);
    // Each order is a permutation, and the jackpot segment carries the largest prize.
    for (const auto& order : {WheelDefs::CHIPS_ORDER_LUCKY_WHEEL, WheelDefs::CHIPS_ORDER_ROYAL_WHEEL}) {
        auto sorted = order;
        // Sorted, the copy must read 0 to 15. A repeated index would push out another one, and
        // that prize would have no segment on the wheel.
        std::ranges::sort(sorted);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(sorted[i], i);
    }
    EXPECT_EQ(WheelDefs::CHIPS_ORDER_LUCKY_WHEEL[WheelDefs::ID_JACKPOT_LUCKY_WHEEL], 15);
    EXPECT_EQ(WheelDefs::CHIPS_ORDER_ROYAL_WHEEL[WheelDefs::ID_JACKPOT_ROYAL_WHEEL], 15);
}

TEST(WheelSpin, DrawsByWeightAndNeverAWeightOfZero) {
    Random random(7);
    std::array<int, 16> seen{};
    constexpr int SPINS = 200'000;
    for (int i = 0; i < SPINS; ++i) ++seen[WheelSpin::DrawSegment(1, random)];
    for (int id = 0; id < 16; ++id) {
        const double expected = WheelDefs::GetRoyalWheelChipsProbability(id) / 100.0;
        // For a weight of 30 the standard deviation over 200'000 spins is about 0.001. A tolerance
        // of 0.005 leaves ample room for that, yet a weight off by one point, 0.01, stands out.
        EXPECT_NEAR(seen[id] / double(SPINS), expected, 0.005) << "position " << id;
    }
}

TEST(WheelSpin, EverySpinStopsOnTheDrawnSegment) {
    for (float z0 = 0; z0 < 360; z0 += 7.3f) {
        for (int id = 0; id < 16; ++id) {
            const WheelSpin::Plan plan = WheelSpin::PlanSpin(z0, id);
            // fmod keeps the sign of its first argument. The disc turns down by more than three
            // turns from a start below 360, so the end angle is negative: -1000 gives -280, and
            // adding 360 yields 80.
            float rest = std::fmod(plan.rotationAngleEnd, 360.f);
            if (rest < 0) rest += 360;
            SCOPED_TRACE(testing::Message() << "from " << z0 << " to " << id << " rests at " << rest);
            // The stop window covers only part of a segment, so finding the right segment does not
            // imply being in place.
            EXPECT_TRUE(WheelSpin::IsInPlace(rest, id));
            EXPECT_EQ(WheelSpin::FindSegment(rest), id);
            EXPECT_GT(plan.durationEnd, 4.4f);
            EXPECT_LT(plan.durationEnd, 6.6f);
            // Three to five turns, always towards smaller angles
            const float turned = z0 - plan.rotationAngleEnd;
            EXPECT_GT(turned, 3 * 360.f);
            EXPECT_LT(turned, 5 * 360.f);
        }
    }
}

TEST(WheelSpin, StopWindowAndSegments) {
    EXPECT_TRUE(WheelSpin::IsInPlace(350, 0));
    // The window of segment 0 lies between 349.3125 and 353.8125, that is 10.6875 to 6.1875
    // degrees short of the centre at 360. Both ends are excluded, and so is the centre, as segment
    // 5 shows.
    EXPECT_FALSE(WheelSpin::IsInPlace(349.3125f, 0));
    EXPECT_FALSE(WheelSpin::IsInPlace(353.8125f, 0));
    EXPECT_TRUE(WheelSpin::IsInPlace(22.5f * 5 - 8, 5));
    EXPECT_FALSE(WheelSpin::IsInPlace(22.5f * 5, 5));
    EXPECT_EQ(WheelSpin::FindSegment(0), 0);
    EXPECT_EQ(WheelSpin::FindSegment(359), 0);
    EXPECT_EQ(WheelSpin::FindSegment(22.5f * 10 + 11), 10);
    // Exactly halfway between two centres, at 236.25, the lower segment is chosen.
    EXPECT_EQ(WheelSpin::FindSegment(22.5f * 10 + 11.25f), 10);
    // One tick for each segment that comes under the pointer
    EXPECT_EQ(WheelSpin::TickSegment(45, 1), 2);
    EXPECT_EQ(WheelSpin::TickSegment(45, 2), std::nullopt);
    EXPECT_EQ(WheelSpin::TickSegment(2, 1), 0);
}

PlayerData NewPlayer() {
    return {};
}

// A fixed moment, 20'000 days after the Unix epoch, so that these tests do not depend on the day
// they run.
constexpr std::int64_t NOW = Ticks::UNIX_EPOCH + 20'000 * Ticks::PER_DAY;
using FreeTurns::Feature;

TEST(FreeTurns, ANewPlayerHasTheLuckyKinds) {
    PlayerData data = NewPlayer();
    for (Feature feature : {Feature::Wheels, Feature::Tickets}) {
        const FreeTurns::Turns turns = FreeTurns::Of(data, feature);
        EXPECT_EQ(FreeTurns::Available(turns, feature, 0, NOW), 1);
        EXPECT_EQ(FreeTurns::Available(turns, feature, 1, NOW), 0);
        EXPECT_EQ(FreeTurns::Total(turns, feature, NOW), 1);
    }
}

TEST(FreeTurns, TheLuckyWheelComesBackADayAfterItsSpin) {
    PlayerData data = NewPlayer();
    // The result tells whether the turn came from the stock. Here the stock is empty, so the ready
    // turn is used up and state 1 marks the wait.
    EXPECT_FALSE(FreeTurns::TakeWheelTurn(data, 0, NOW));
    EXPECT_FALSE(data.wheelReady[0]);
    EXPECT_EQ(data.wheelState[0], 1);
    // Stamped with the turn itself, so that a quit during the spin does not bring it back
    EXPECT_EQ(data.wheelLastDate[0], NOW + Ticks::PER_SECOND);
    const FreeTurns::Turns turns = FreeTurns::Of(data, Feature::Wheels);
    EXPECT_TRUE(FreeTurns::IsCountdownActive(turns, Feature::Wheels, 0, NOW + Ticks::PER_DAY));
    // The stamp lies one second after the spin, so after exactly a day one second is still to go.
    // The turn is back on the very tick the wait ends.
    EXPECT_EQ(FreeTurns::Available(turns, Feature::Wheels, 0, NOW + Ticks::PER_DAY), 0);
    EXPECT_EQ(FreeTurns::Available(turns, Feature::Wheels, 0, NOW + Ticks::PER_DAY + Ticks::PER_SECOND), 1);
    // Without the network clock the turn waits to be dated by its first answer, whatever the computer's clock says
    PlayerData offline = NewPlayer();
    // Time 0 means that no network time is known. The stamp is then counted from UNDATED, and
    // BoundDates later puts the time it is given in place of that base, keeping the extra second.
    FreeTurns::TakeWheelTurn(offline, 0, 0);
    EXPECT_EQ(offline.wheelLastDate[0], FreeTurns::UNDATED + Ticks::PER_SECOND);
    EXPECT_TRUE(FreeTurns::BoundDates(offline, NOW + Ticks::PER_HOUR));
    EXPECT_EQ(offline.wheelLastDate[0], NOW + Ticks::PER_HOUR + Ticks::PER_SECOND);
}

TEST(FreeTurns, TheStockGoesFirstAndNoRoyalTurnIsEverDue) {
    PlayerData data = NewPlayer();
    // Two in stock besides the ready one. The turn taken must lower the stock to 1 and leave the
    // ready turn alone, so no wait starts.
    data.wheelCount[0] = 2;
    EXPECT_TRUE(FreeTurns::TakeWheelTurn(data, 0, NOW));
    EXPECT_EQ(data.wheelCount[0], 1);
    EXPECT_TRUE(data.wheelReady[0]);
    EXPECT_EQ(data.wheelState[0], 0);

    data.wheelReady[1] = true;
    FreeTurns::TakeWheelTurn(data, 1, NOW);
    EXPECT_EQ(data.wheelState[1], 1);
    const FreeTurns::Turns turns = FreeTurns::Of(data, Feature::Wheels);
    EXPECT_EQ(FreeTurns::Available(turns, Feature::Wheels, 1, NOW), 0);
    EXPECT_EQ(FreeTurns::Total(turns, Feature::Wheels, NOW), 2);
}

TEST(FreeTurns, BuyingALuckyWheelEndsTheWait) {
    PlayerData data = NewPlayer();
    FreeTurns::TakeWheelTurn(data, 0, NOW);
    FreeTurns::GrantBoughtWheel(data, 0, NOW);
    EXPECT_TRUE(data.payer);
    EXPECT_TRUE(data.wheelReady[0]);
    EXPECT_EQ(data.wheelState[0], 0);
    EXPECT_FALSE(FreeTurns::IsCountdownActive(FreeTurns::Of(data, Feature::Wheels), Feature::Wheels, 0, NOW));
}

TEST(FreeTurns, TicketsUseTheStockAndCountTheEmptyings) {
    PlayerData data = NewPlayer();
    // The ready slot is already filled, so the grant goes to the stock. Held counts both: 1 + 1 =
    // 2.
    FreeTurns::GrantTicket(data, 0, 1);
    EXPECT_EQ(data.ticketCount[0], 1);
    EXPECT_EQ(FreeTurns::Held(FreeTurns::Of(data, Feature::Tickets), 0), 2);
    // The stock is used before the ready ticket. Taking its last one counts as an emptying: the
    // state rises to 1 and the date is stamped although the ready ticket remains.
    FreeTurns::UseTicket(data, 0, NOW);
    EXPECT_TRUE(data.ticketReady[0]);
    EXPECT_EQ(data.ticketState[0], 1);
    EXPECT_EQ(data.ticketLastDate[0], NOW);
    // Four more emptyings, now through the ready ticket, make five in all, and the state stops at
    // its maximum. With the time given as 0 the date becomes UNDATED.
    for (int i = 0; i < 4; ++i) {
        data.ticketReady[0] = true;
        FreeTurns::UseTicket(data, 0, 0);
    }
    EXPECT_EQ(data.ticketState[0], FreeTurns::MAX_TICKET_STATE);
    EXPECT_EQ(data.ticketLastDate[0], FreeTurns::UNDATED);
    // A ticket from a stock that is not emptied starts nothing
    data.ticketCount[0] = 2;
    data.ticketLastDate[0] = 0;
    FreeTurns::UseTicket(data, 0, NOW);
    EXPECT_EQ(data.ticketLastDate[0], 0);
    // No ticket is granted without the ready one
    PlayerData empty = NewPlayer();
    empty.ticketReady[1] = false;
    FreeTurns::GrantTicket(empty, 1, 1);
    EXPECT_TRUE(empty.ticketReady[1]);
    EXPECT_EQ(empty.ticketCount[1], 0);
}

TEST(JackpotRaise, LaysOutAndRaisesOneLevelAtATime) {
    PlayerData data = NewPlayer();
    SetDiamonds(data, 25);
    // Lay takes the level and the diamonds as plain arguments and describes the next step. From
    // level 0 it costs 20, which 25 diamonds cover, and the jackpot would become 85'000 * 1.2 =
    // 102'000.
    JackpotRaise::Layout layout = JackpotRaise::Lay(Feature::Wheels, 0, 0, data.diamonds);
    EXPECT_EQ(layout.oldValue, 85'000);
    EXPECT_EQ(layout.newValue, 102'000);
    EXPECT_EQ(layout.availableUpgrades, "5/5");
    EXPECT_EQ(layout.price, 20);
    EXPECT_TRUE(layout.canRaise);

    // Raise returns the diamonds it spent: 25 - 20 leaves 5. The next step costs 30, so the second
    // call below returns 0 and takes nothing.
    EXPECT_EQ(JackpotRaise::Raise(data, Feature::Wheels, 0), 20);
    EXPECT_EQ(data.diamonds, 5);
    EXPECT_EQ(data.wheelJackpotUpgrade[0], 1);
    layout = JackpotRaise::Lay(Feature::Wheels, 0, 1, data.diamonds);
    EXPECT_EQ(layout.price, 30);
    EXPECT_FALSE(layout.canRaise);
    EXPECT_EQ(layout.availableUpgrades, "4/5");
    EXPECT_EQ(JackpotRaise::Raise(data, Feature::Wheels, 0), 0);
    EXPECT_EQ(data.diamonds, 5);

    SetDiamonds(data, 1000);
    // A stored level of -1 is treated like 0: five raises costing 100 diamonds in all lead to
    // level 5. The loop makes seven calls, so the last two have to cost nothing.
    data.ticketJackpotUpgrade[1] = -1;
    int spent = 0;
    for (int i = 0; i < 7; ++i) spent += JackpotRaise::Raise(data, Feature::Tickets, 1);
    EXPECT_EQ(spent, 10 + 15 + 20 + 25 + 30);
    EXPECT_EQ(data.ticketJackpotUpgrade[1], 5);
    layout = JackpotRaise::Lay(Feature::Tickets, 1, 5, data.diamonds);
    EXPECT_TRUE(layout.final);
    EXPECT_EQ(layout.availableUpgrades, "0/5");
    EXPECT_EQ(layout.newValue, 2'400'000);
    EXPECT_FALSE(layout.canRaise);
}

struct Combination {
    // Symbols are alike only if kind and value both match. The defaulted comparison also supplies
    // the ordering that std::map needs for its key.
    int kind;
    std::int64_t value;
    auto operator<=>(const Combination&) const = default;
};

std::map<Combination, int> Count(const TicketDraw::Face& face) {
    std::map<Combination, int> seen;
    for (int i = 0; i < TicketDraw::SLOTS; ++i) ++seen[{face.indices[i], face.values[i]}];
    return seen;
}

TEST(TicketDraw, EveryTicketIsFullAndShowsOneWinAtMost) {
    Random random(11);
    std::array<int, 5> winners{};
    int wins = 0;
    constexpr int DRAWS = 20'000;
    for (int n = 0; n < DRAWS; ++n) {
        const int kind = n % 2, level = n % 6;
        const TicketDraw::Face face = TicketDraw::CreateTicket(kind, level, 0.6f, random);
        int jackpots = 0;
        for (int i = 0; i < TicketDraw::SLOTS; ++i) {
            ASSERT_GE(face.indices[i], 0) << "slot " << i << " is empty";
            ASSERT_LT(face.indices[i], 5);
            jackpots += face.indices[i] == TicketDefs::ID_JACKPOT;
        }
        int triples = 0;
        for (const auto& [combination, count] : Count(face)) {
            if (count >= 3) {
                ++triples;
                EXPECT_EQ(combination.kind, face.winningSymbol);
            }
            // Jackpot symbols are left out here because their number is checked on its own below:
            // 3 on a jackpot win, 1 or 2 on another win, none on a loss.
            if (combination.kind != face.winningSymbol && combination.kind != TicketDefs::ID_JACKPOT)
                EXPECT_LE(count, 2);
        }
        EXPECT_EQ(triples, face.winningSymbol >= 0 ? 1 : 0);
        if (face.winningSymbol < 0) {
            EXPECT_EQ(jackpots, 0);
            EXPECT_EQ(TicketDraw::Prize(face), 0);
            continue;
        }
        ++wins;
        ++winners[face.winningSymbol];
        if (face.winningSymbol == TicketDefs::ID_JACKPOT) {
            EXPECT_EQ(jackpots, 3);
            EXPECT_EQ(TicketDraw::Prize(face), TicketDefs::GetJackpot(kind, level));
        } else {
            EXPECT_TRUE(jackpots == 1 || jackpots == 2);
            const std::int64_t prize = TicketDraw::Prize(face);
            EXPECT_NE(prize, TicketDefs::GetJackpot(kind, level));
            // The royal ticket's four smallest prizes weigh nothing
            if (kind == 1)
                for (int i = 0; i < 4; ++i) EXPECT_NE(prize, TicketDefs::GetRoyalTicketChips(i, level));
        }
    }
    // The win rate must match the 0.6 passed to the draw. The jackpot rate is a share of the wins,
    // not of the draws: 0.075 of about 12'000 is some 900.
    EXPECT_NEAR(wins / double(DRAWS), 0.6, 0.02);
    EXPECT_NEAR(winners[TicketDefs::ID_JACKPOT] / double(wins), 0.075, 0.01);
    Random sure(3);
    EXPECT_GE(TicketDraw::CreateTicket(1, 0, 1.0f, sure).winningSymbol, 0);
}

TEST(TicketDraw, AKeptFaceIsPlayedOnlyAsItWasDrawn) {
    Random random(5);
    const auto drawn = [&random](int kind, bool wins) {
        // Draws again until the face is no jackpot. A losing face is taken at once, as its winning
        // symbol is negative.
        for (;;) {
            const TicketDraw::Face face = TicketDraw::CreateTicket(kind, 0, wins ? 1.0f : 0.0f, random);
            if (face.winningSymbol != TicketDefs::ID_JACKPOT) return face;
        }
    };
    for (int kind = 0; kind < 2; ++kind) {
        for (const bool wins : {true, false}) {
            TicketDraw::Face face = drawn(kind, wins);
            EXPECT_TRUE(TicketDraw::IsWellFormed(face, kind, 0));
            // Priced at another level
            EXPECT_FALSE(TicketDraw::IsWellFormed(face, kind, 1));
            // A third of a pair would show three alike that the face does not pay.
            const std::map<Combination, int> seen = Count(face);
            const auto pair = std::ranges::find_if(seen, [&face](const auto& entry) {
                return entry.second == 2 && entry.first.kind != face.winningSymbol;
            });
            ASSERT_NE(pair, seen.end());
            TicketDraw::Face thrice = face;
            for (int i = 0; i < TicketDraw::SLOTS; ++i)
                if (thrice.indices[i] != pair->first.kind || thrice.values[i] != pair->first.value) {
                    // Winning symbols are left in place, so the winning three survive and the
                    // added three alike are what makes the face wrong. Changing one slot is
                    // enough.
                    if (thrice.indices[i] == face.winningSymbol) continue;
                    thrice.indices[i] = pair->first.kind;
                    thrice.values[i] = pair->first.value;
                    break;
                }
            EXPECT_FALSE(TicketDraw::IsWellFormed(thrice, kind, 0));
            TicketDraw::Face outOfRange = face;
            outOfRange.indices[3] = TicketDefs::SYMBOL_KINDS;
            EXPECT_FALSE(TicketDraw::IsWellFormed(outOfRange, kind, 0));
            if (!wins) continue;
            // Two alike of the winning kind would leave the result waiting for a third.
            TicketDraw::Face short2 = face;
            for (int i = 0; i < TicketDraw::SLOTS; ++i)
                if (short2.indices[i] == face.winningSymbol) {
                    short2.indices[i] = TicketDefs::ID_JACKPOT;
                    short2.values[i] = TicketDraw::NO_VALUE;
                    break;
                }
            EXPECT_FALSE(TicketDraw::IsWellFormed(short2, kind, 0));
        }
    }
    // A face that no draw ever wrote, as a record that kept none reads.
    EXPECT_FALSE(TicketDraw::IsWellFormed(TicketDraw::Face{.winningSymbol = 0}, 0, 0));
    Random sure(3);
    for (int n = 0; n < 200; ++n) {
        const int kind = n % 2, level = n % 6;
        EXPECT_TRUE(TicketDraw::IsWellFormed(TicketDraw::CreateTicket(kind, level, 0.6f, sure), kind, level));
    }
}

TEST(TicketDraw, ASymbolIsUncoveredWhenAllItsPartsAreTouched) {
    TicketDraw::SymbolCover cover({{{0, 0}, {10, 10}}, {{20, 0}, {30, 10}}});
    EXPECT_FALSE(cover.Touch({{10, 0}, {20, 10}})); // Only touching the edges
    EXPECT_FALSE(cover.Touch({{5, 5}, {8, 8}}));
    EXPECT_TRUE(cover.Touch({{25, 5}, {40, 40}}));
    EXPECT_TRUE(cover.IsScratched());
    // Touch returns true at the moment the last part is reached and not again, so a caller can
    // count uncovered symbols without counting one twice.
    EXPECT_FALSE(cover.Touch({{0, 0}, {100, 100}}));
}

TEST(TicketDraw, TheAutoscratchZigzagsDownTheSurface) {
    Random random(5);
    const std::vector<Vec2> path = TicketDraw::AutoscratchPath({900, 500}, 100, random);
    // Rows lie 90 apart, so 550 / 90 = 6.1 is rounded up to 7. The last row aims at 500 - 540 =
    // -40, past the lower edge.
    ASSERT_EQ(path.size(), 7u); // ceil(550 / 90)
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, i % 2 ? 900 : 0, 50);
        EXPECT_NEAR(path[i].y, 500 - 90.f * float(i), 45);
    }
}

TEST(ResultTexts, OffsetsAndCountdowns) {
    EXPECT_EQ(ContentOffset(99), -60);
    EXPECT_EQ(ContentOffset(1'000), -5);
    EXPECT_EQ(ContentOffset(1'000'000), 80);
    using Labels = std::array<std::string, 3>;
    EXPECT_EQ(SplitCountdown("23:05:09", true, false), (Labels{"23", "05", "09"}));
    EXPECT_EQ(SplitCountdown("9:07", false, false), (Labels{"0", "9", "07"}));
    EXPECT_EQ(SplitCountdown("0:01", false, false), (Labels{"0", "0", "01"}));
    EXPECT_EQ(SplitCountdown("0:01", false, true), (Labels{"0", "00", "00"}));
    // The wheels' single label
    EXPECT_EQ(CountdownText("24:00:00", true, true), "24:00:00");
    EXPECT_EQ(CountdownText("0:00:01", false, false), "0:00:01");
    // With the last flag set and a second or less to go, the single label is empty, where the
    // three labels above show zeros.
    EXPECT_EQ(CountdownText("0:00:01", false, true), "");
    EXPECT_EQ(CountdownText("0:00", false, true), "");
}

} // namespace
} // namespace Quorvel::Casino::Prizes
