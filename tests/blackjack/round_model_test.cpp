// Rounds of the real table on one to three human seats, each compared hand by hand with a small model of a round that
// knows only the rules of the game: the deal from the shoe's top, the dealer's peek under a ten or an ace, insurance,
// the blackjacks paid before the turns, splits, double downs, hits and stands, the dealer's draw to 17, and what each
// hand returns. The model plays each round first, from the cards that lie on top of the shoe and with random but
// legal choices; the table then plays it with the same answers, and must ask the same questions over the same cards,
// settle the same hands alike and leave the same money at the table and in the wallet.

#include "blackjack/rules/chip_rules.h"
#include "blackjack/table/bars/bottom_bar.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/card_handler.h"
#include "blackjack/table/helper.h"
#include "core/services/the.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "support/balances.h"
#include "support/game_fixture.h"

#include <deque>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <vector>

namespace Quorvel::Casino::Blackjack {
namespace {

// ---- The model -----------------------------------------------------------------------------------------------------

namespace model {

/// A card's value by its id: an ace, two to nine, then ten, jack, queen and king, in each block of 13.
constexpr int VALUES[13] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
int ValueOf(int id) {
    return VALUES[(id % 52) % 13];
}

/// The best sum of the cards, an ace counting 11 where that stays within 21.
int Sum(const std::vector<int>& cards) {
    int hard = 0;
    bool ace = false;
    for (const int value : cards) {
        hard += value == 11 ? 1 : value;
        ace = ace || value == 11;
    }
    return ace && hard + 10 <= 21 ? hard + 10 : hard;
}

struct Hand {
    std::vector<int> cards;
    std::int64_t bet = 0;
    bool settled = false;
};

/// A choice a hand is asked for, with what it may do, and the answer given.
struct Choice {
    int seat = 0;
    int hand = 0;
    std::vector<int> cards;
    bool mayDouble = false;
    bool maySplit = false;
    char move = 'S'; // H(it), S(tand), D(ouble down), P (split)
};

struct Question {
    int seat = 0;
    bool insure = false;
};

struct Outcome {
    std::vector<Choice> choices;
    std::vector<Question> questions;
    /// "seat:hand Result returned", in the order the hands are settled.
    std::vector<std::string> settled;
    int drawn = 0;
    int splits = 0, doubles = 0, blackjacks = 0;
    bool dealerBlackjack = false;
};

/// One round for the human seats that bet, all playing from one purse.
class Round {
public:
    using Chooser = std::function<char(const Choice&)>;
    using Insurer = std::function<bool(int seat)>;

    Round(std::vector<int> shoe, std::int64_t& money, Chooser choose, Insurer insure)
        : m_shoe(shoe.begin(), shoe.end()), m_money(money), m_choose(std::move(choose)), m_insure(std::move(insure)) {}

    Outcome Play(const std::vector<std::pair<int, std::int64_t>>& bets) {
        for (const auto& [seat, bet] : bets) {
            m_seats.push_back({seat});
            m_seats.back().hands[0].bet = bet;
            m_money -= bet;
        }
        // Two passes round the seats and the dealer; the dealer's second card lies in the hole.
        for (int pass = 0; pass < 2; ++pass) {
            for (Seat& seat : m_seats) seat.hands[0].cards.push_back(Draw());
            m_dealer.push_back(Draw());
        }
        const int up = m_dealer[0], hole = m_dealer[1];
        if (up == 11) OfferInsurance();
        if ((up == 10 && hole == 11) || (up == 11 && hole == 10)) {
            // A blackjack in the hole ends the round before any turn: 21 pushes, every other hand loses, and an
            // insured hand gets its insurance back with twice its value.
            m_out.dealerBlackjack = true;
            for (Seat& seat : m_seats) {
                Hand& hand = seat.hands[0];
                if (Sum(hand.cards) == 21)
                    Settle(seat, 0, "Push", hand.bet);
                else
                    Settle(seat, 0, "Loss", seat.insurance ? seat.insurance + hand.bet % 2 + 2 * seat.insurance : 0);
            }
            return m_out;
        }
        for (Seat& seat : m_seats) seat.insurance = 0; // lost to the dealer
        // A 21 on the first two cards is paid three to two before any turn, the odd half chip in full.
        for (Seat& seat : m_seats) {
            const std::int64_t bet = seat.hands[0].bet;
            if (Sum(seat.hands[0].cards) == 21) {
                ++m_out.blackjacks;
                Settle(seat, 0, "Blackjack", bet + bet + bet / 2 + bet % 2);
            }
        }
        for (Seat& seat : m_seats) {
            PlayHand(seat, 0);
            if (seat.split) PlayHand(seat, 1);
        }
        if (!EverySettled()) {
            while (Sum(m_dealer) <= 16) m_dealer.push_back(Draw());
        }
        const int dealer = Sum(m_dealer);
        for (Seat& seat : m_seats)
            for (int slot = 0; slot < (seat.split ? 2 : 1); ++slot) {
                const Hand& hand = seat.hands[std::size_t(slot)];
                if (hand.settled) continue;
                const int sum = Sum(hand.cards);
                if (sum == dealer)
                    Settle(seat, slot, "Push", hand.bet);
                else if (dealer < sum || dealer > 21)
                    Settle(seat, slot, "Win", 2 * hand.bet);
                else
                    Settle(seat, slot, "Loss", 0);
            }
        return m_out;
    }

private:
    struct Seat {
        int id = 0;
        std::array<Hand, 2> hands{};
        bool split = false;
        std::int64_t insurance = 0;
    };

    int Draw() {
        ++m_out.drawn;
        if (m_shoe.empty()) return 0; // shows as a miscount
        const int value = m_shoe.front();
        m_shoe.pop_front();
        return value;
    }

    void Settle(Seat& seat, int slot, const char* result, std::int64_t returned) {
        seat.hands[std::size_t(slot)].settled = true;
        m_money += returned;
        m_out.settled.push_back(fmt::format("{}:{} {} {}", seat.id, slot, result, returned));
    }

    bool EverySettled() const {
        for (const Seat& seat : m_seats)
            for (int slot = 0; slot < (seat.split ? 2 : 1); ++slot)
                if (!seat.hands[std::size_t(slot)].settled) return false;
        return true;
    }

    void OfferInsurance() {
        // Not asked of a bet of 1, of a purse below half the bet, nor of a hand of 21.
        for (Seat& seat : m_seats) {
            const Hand& hand = seat.hands[0];
            if (hand.bet == 1 || m_money < hand.bet / 2 || Sum(hand.cards) == 21) continue;
            const bool insure = m_insure(seat.id);
            m_out.questions.push_back({seat.id, insure});
            if (insure) {
                seat.insurance = hand.bet / 2;
                m_money -= seat.insurance;
            }
        }
    }

    void PlayHand(Seat& seat, int slot) {
        if (EverySettled()) return;
        Hand& hand = seat.hands[std::size_t(slot)];
        if (hand.settled) return;
        bool fresh = true;
        bool mayDouble = false, maySplit = false;
        while (true) {
            if (fresh) {
                fresh = false;
                if (Sum(hand.cards) == 21) return; // stands unasked
                mayDouble = m_money >= hand.bet;
                maySplit = slot == 0 && !seat.split && m_money >= hand.bet && hand.cards.size() == 2 &&
                           hand.cards[0] == hand.cards[1];
            }
            Choice choice{seat.id, slot, hand.cards, mayDouble, maySplit};
            choice.move = m_choose(choice);
            m_out.choices.push_back(choice);
            switch (choice.move) {
            case 'P': {
                ++m_out.splits;
                seat.split = true;
                Hand& right = seat.hands[1];
                right.bet = hand.bet;
                m_money -= right.bet;
                right.cards = {hand.cards.back()};
                hand.cards.pop_back();
                hand.cards.push_back(Draw());
                right.cards.push_back(Draw());
                fresh = true;
                continue;
            }
            case 'S': return;
            case 'D':
                ++m_out.doubles;
                m_money -= hand.bet;
                hand.bet *= 2;
                break;
            default: break;
            }
            mayDouble = maySplit = false;
            hand.cards.push_back(Draw());
            const int sum = Sum(hand.cards);
            if (sum >= 22) {
                Settle(seat, slot, "Bust", 0);
                return;
            }
            if (sum == 21 || choice.move == 'D') return;
        }
    }

    std::deque<int> m_shoe;
    std::int64_t& m_money;
    Chooser m_choose;
    Insurer m_insure;
    std::vector<Seat> m_seats;
    std::vector<int> m_dealer;
    Outcome m_out;
};

} // namespace model

// ---- The table ------------------------------------------------------------------------------------------------------

/// One run of the table: its seats, the chips it starts with and the rounds it plays.
struct Session {
    std::uint64_t seed;
    std::vector<int> seats;
    std::int64_t money;
    int rounds;
    /// Every other round, the last seat's bet leaves the purse at the edge of what a choice costs.
    bool edges = false;
};

void PrintTo(const Session& session, std::ostream* out) {
    *out << "seed " << session.seed;
}

const std::vector<Session> SESSIONS{
    {1, {1}, 250'000, 30},        {2, {0}, 4'000, 30},
    {3, {0, 2}, 250'000, 30},     {4, {1, 2}, 6'000, 30},
    {5, {0, 1, 2}, 250'000, 30},  {6, {0, 1, 2}, 9'000, 30},
    {7, {2}, 1'500, 30},          {8, {0, 1}, 50'000, 30},
    {9, {0, 1, 2}, 40'000, 30},   {10, {0, 2}, 3'000, 30},
    {11, {1}, 100'000, 30},       {12, {0, 1, 2}, 250'000, 15},
    {16, {0}, 250'000, 20, true}, {14, {1, 2}, 250'000, 20, true},
};

/// What the rounds covered.
struct Counts {
    int sessions = 0, rounds = 0, splits = 0, doubles = 0, questions = 0, blackjacks = 0, dealerBlackjacks = 0;

    std::string Summary() const {
        return fmt::format("{} rounds: {} splits, {} double downs, {} insurance answers, {} blackjacks, {} dealer "
                           "blackjacks",
                           rounds, splits, doubles, questions, blackjacks, dealerBlackjacks);
    }
    void Add(const Counts& other) {
        sessions += other.sessions;
        rounds += other.rounds;
        splits += other.splits;
        doubles += other.doubles;
        questions += other.questions;
        blackjacks += other.blackjacks;
        dealerBlackjacks += other.dealerBlackjacks;
    }
};

/// The whole table's tally: each session is a test of its own, so that they run side by side; when all of them ran
/// in one program, the table must have covered every road many times.
Counts& Tally() {
    static Counts tally;
    return tally;
}
class TallyReport final : public testing::Environment {
    void TearDown() override {
        const Counts& tally = Tally();
        if (tally.sessions == 0) return;
        std::printf("The table of sessions: %s\n", tally.Summary().c_str());
        if (tally.sessions < int(SESSIONS.size())) return;
        EXPECT_GE(tally.rounds, 300) << tally.Summary();
        for (const int count : {tally.splits, tally.doubles, tally.questions, tally.blackjacks, tally.dealerBlackjacks})
            EXPECT_GE(count, 25) << tally.Summary();
    }
};
[[maybe_unused]] const testing::Environment* const TALLY = testing::AddGlobalTestEnvironment(new TallyReport);

class BlackjackRoundAgainstTheModel : public GameTest, public testing::WithParamInterface<Session> {
protected:
    bool BetsTaken() const {
        return game->GameState() == BlackjackController::GameStates::Betting &&
               game->bottomBar->betButtons->IsActiveSelf();
    }

    /// The shoe's cards from its top, the cut card passed over.
    std::vector<int> ShoeFromTop() const {
        const Shoe& shoe = game->cardHandler->GetShoe();
        std::vector<int> values;
        for (auto card = shoe.Cards().rbegin(); card != shoe.Cards().rend(); ++card)
            if (*card != shoe.CutCardId()) values.push_back(model::ValueOf(*card));
        return values;
    }

    /// A bet that leaves the smallest chip for each human seat still to bet. An edge bet leaves the purse just at, or
    /// one chip short of, what a double down, a split or insurance would take.
    static std::int64_t DrawBet(Random& rng, std::int64_t available, bool edge) {
        static constexpr std::int64_t ROUND_BETS[] = {5, 10, 25, 50, 100, 250, 500, 1'000, 2'500, 10'000};
        const int kind = rng.Range(0, 20);
        std::int64_t bet = 0;
        if (edge)
            bet = rng.Range(0, 2) == 0 ? (available + rng.Range(0, 2)) / 2 : (2 * available + rng.Range(0, 3)) / 3;
        else if (kind == 0)
            bet = 1;
        else if (kind == 1 && available <= 5'000)
            bet = available;
        else
            bet = std::min(kind < 7 ? rng.Range(std::int64_t{2}, std::int64_t{80}) : ROUND_BETS[rng.Range(0, 10)],
                           std::max<std::int64_t>(1, available / 2));
        return std::clamp<std::int64_t>(bet, 1, available);
    }

    /// Cards that make the rarer roads likelier: pairs, blackjacks, and a ten or an ace up with the other in the hole.
    static std::vector<int> DrawPlantedDeal(Random& rng, std::size_t seats, bool aceUp) {
        const auto any = [&rng] { return model::VALUES[rng.Range(0, 13)]; };
        std::vector<int> first, second;
        for (std::size_t seat = 0; seat < seats; ++seat) {
            const int kind = rng.Range(0, 10);
            const int card = kind == 0 ? 11 : kind == 3 ? 10 + rng.Range(0, 2) : any();
            first.push_back(card);
            second.push_back(kind < 3 ? card : kind == 3 ? 21 - card : any());
        }
        const int kind = rng.Range(0, 6);
        const int up = kind < 2 || aceUp ? 11 : kind < 4 ? 10 : any();
        const int hole = (up == 10 || up == 11) && rng.Range(0, 5) < 2 ? 21 - up : any();
        std::vector<int> deal = first;
        deal.push_back(up);
        deal.insert(deal.end(), second.begin(), second.end());
        deal.push_back(hole);
        return deal;
    }

    Ref<BlackjackController> game;

    Counts counts;
    void PlaySession(const Session& session);
};

void BlackjackRoundAgainstTheModel::PlaySession(const Session& session) {
    Random::Reseed(session.seed);
    Random rng(session.seed * 7919);
    The::PlayerManager().BlackjackData = {};
    BlackjackPlayerData& table = Record();
    table.tutorial = false;
    for (const int seat : session.seats) table.playerYouActive[std::size_t(seat)] = true;
    table.numberOfPlayers = int(session.seats.size());
    // Every hint was seen before, so that a later cut places itself.
    table.openedBubbles = {"info_cut_card"};
    SetChips(The::Data(), session.money); // The session's chips.
    game = Scenes::Load("SceneBlackjack")->Top().FindInChildren<BlackjackController>();
    Step();
    game->Initialize();
    std::int64_t money = session.money;
    BottomBarBlackjack& bar = *game->bottomBar;
    const std::string where = fmt::format("seed {}", session.seed);

    for (int played = 0; played < session.rounds; ++played) {
        const std::string at = fmt::format("{}, round {}", where, played + 1);
        ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 60)) << at;
        ASSERT_EQ(Record().money, money) << at;
        if (money < std::int64_t(session.seats.size())) break; // out of chips

        // 1. The bets, through the bar's chips.
        std::vector<std::pair<int, std::int64_t>> bets;
        std::int64_t left = money;
        const bool edge = session.edges && played % 2 == 0;
        for (std::size_t i = 0; i < session.seats.size(); ++i) {
            const int seat = session.seats[i];
            const std::int64_t bet =
                DrawBet(rng, left - std::int64_t(session.seats.size() - 1 - i), edge && i + 1 == session.seats.size());
            left -= bet;
            bets.emplace_back(seat, bet);
            game->activePlayerId = seat;
            for (const int chip : BreakDown(bet)) bar.PlaceChip(*bar.chips[std::size_t(chip)], false);
            Step();
            ASSERT_EQ(game->Seat(seat).LeftBetField->Bet(), bet) << at << ", seat " << seat;
        }

        // 2. The model plays the round first, from the shoe as it lies, with random legal choices.
        //    A bet at the edge of what the purse covers meets the dealer's ace every other time.
        if (edge || rng.Range(0, 5) < 2)
            game->cardHandler->PlaceAtBeginning(DrawPlantedDeal(rng, bets.size(), edge && rng.Range(0, 2) == 0));
        const std::vector<int> shoe = ShoeFromTop();
        const int refills = game->cardHandler->Refills();
        std::int64_t expectedMoney = money;
        const model::Outcome expected = model::Round(
                                            shoe, expectedMoney,
                                            [&rng](const model::Choice& choice) {
                                                if (choice.maySplit && rng.Range(0, 5) < 3) return 'P';
                                                if (choice.mayDouble && rng.Range(0, 4) == 0) return 'D';
                                                return model::Sum(choice.cards) < rng.Range(11, 19) ? 'H' : 'S';
                                            },
                                            [&rng](int) { return rng.Range(0, 2) == 0; })
                                            .Play(bets);
        ASSERT_LE(expected.drawn, int(shoe.size())) << at << ": the shoe would run dry";

        // 3. The table plays it with the same answers, and must ask them over the same cards.
        const std::size_t linesBefore = m_lines.size();
        bar.PlayerReady(false);
        std::size_t choice = 0, question = 0;
        bool dealt = false;
        // What the shoe holds once the last hand is settled, before a new shoe may be gathered.
        std::size_t shoeLeft = shoe.size();
        std::size_t settledLines = 0;
        for (int frame = 0; frame < 60 * 180; ++frame) {
            Step();
            if (game->GameState() != BlackjackController::GameStates::Betting) dealt = true;
            if (dealt && BetsTaken()) break;
            for (; linesBefore + settledLines < m_lines.size(); ++settledLines)
                if (m_lines[linesBefore + settledLines].starts_with("SETTLE> ")) shoeLeft = ShoeFromTop().size();
            if (game->MayDecide()) {
                ASSERT_LT(choice, expected.choices.size()) << at << ": the table asks for more choices";
                const model::Choice& want = expected.choices[choice++];
                const PlayerBlackjack& seat = *game->ActivePlayer;
                const HandRef ref{seat.id, seat.ActiveHand == seat.RightHand ? 1 : 0};
                std::vector<int> cards;
                for (const auto& card : game->HandAt(ref).cards) cards.push_back(card->Value);
                const std::string asked = fmt::format("{}, choice {} of {}:{}", at, choice, want.seat, want.hand);
                EXPECT_EQ(fmt::format("{}:{}", ref.seat, ref.hand), fmt::format("{}:{}", want.seat, want.hand))
                    << asked;
                EXPECT_EQ(cards, want.cards) << asked;
                EXPECT_EQ(bar.buttonDoubleDown->IsInteractable(), want.mayDouble) << asked << ": double down";
                EXPECT_EQ(HelperBlackjack::Self->HasActiveBubble(), want.maySplit) << asked << ": split";
                using enum BlackjackController::Decision;
                if (want.move == 'P')
                    HelperBlackjack::Self->AnswerBubble(true);
                else
                    game->Decide(want.move == 'H' ? Hit : want.move == 'D' ? DoubleDown : Stand);
            } else if (HelperBlackjack::Self->HasActiveBubble() &&
                       GetNextStep(game->round) == RoundStep::OfferInsurance) {
                ASSERT_LT(question, expected.questions.size()) << at << ": the table asks more to insure";
                const model::Question& want = expected.questions[question++];
                EXPECT_EQ(game->activePlayerId, want.seat) << at << ", insurance question " << question;
                HelperBlackjack::Self->AnswerBubble(want.insure);
            }
        }
        ASSERT_TRUE(dealt && BetsTaken()) << at << ": the round did not end";
        EXPECT_EQ(choice, expected.choices.size()) << at << ": the table asked for fewer choices";
        EXPECT_EQ(question, expected.questions.size()) << at << ": the table asked fewer to insure";

        // 4. The same hands settled alike, the same cards drawn, the same money at the table and in the wallet.
        std::vector<std::string> settled;
        for (std::size_t line = linesBefore; line < m_lines.size(); ++line)
            if (m_lines[line].starts_with("SETTLE> ")) settled.push_back(m_lines[line].substr(8));
        EXPECT_EQ(settled, expected.settled) << at;
        EXPECT_EQ(game->cardHandler->Refills(), refills) << at;
        EXPECT_EQ(int(shoe.size() - shoeLeft), expected.drawn) << at << ": cards drawn";
        EXPECT_EQ(Record().money, expectedMoney) << at;
        EXPECT_EQ(The::Data().total, expectedMoney) << at << ": the wallet";
        if (testing::Test::HasFailure()) return;
        money = expectedMoney;

        ++counts.rounds;
        counts.splits += expected.splits;
        counts.doubles += expected.doubles;
        counts.questions += int(expected.questions.size());
        counts.blackjacks += expected.blackjacks;
        counts.dealerBlackjacks += expected.dealerBlackjack ? 1 : 0;
    }
}

TEST_P(BlackjackRoundAgainstTheModel, EachRoundSettlesAndPaysAsTheRulesSay) {
    const Session& session = GetParam();
    PlaySession(session);
    counts.sessions = 1;
    std::printf("%s\n", counts.Summary().c_str());
    if (HasFailure()) return;
    Tally().Add(counts);
    // A session ends early only when its chips run out.
    EXPECT_TRUE(counts.rounds == session.rounds || Record().money < std::int64_t(session.seats.size()))
        << counts.Summary();
}

INSTANTIATE_TEST_SUITE_P(Sessions, BlackjackRoundAgainstTheModel, testing::ValuesIn(SESSIONS),
                         [](const testing::TestParamInfo<Session>& info) {
                             return fmt::format("Seed{}", info.param.seed);
                         });

} // namespace
} // namespace Quorvel::Casino::Blackjack
