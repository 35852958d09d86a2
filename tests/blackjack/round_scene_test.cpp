#include "blackjack/table/bars/bottom_bar.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/card_handler.h"
#include "blackjack/table/helper.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "round_cases.h"
#include "support/balances.h"
#include "support/counting_disk.h"
#include "support/game_fixture.h"

#include <cctype>
#include <functional>

namespace Quorvel::Casino::Blackjack {
namespace {

/// Each round of the rules' table, played again at the table through its scene: the same shoe on top, the same
/// answers to the same questions.
class BlackjackRoundAtTheTable : public GameTest {
protected:
    /// Plays the case at the table and checks that it ends as the rules alone end it; `eachFrame` runs after every
    /// frame of the round.
    void PlayAtTheTable(const RoundCases::Case& c, const std::function<void()>& eachFrame = {});
    const RoundCases::Case* playing = nullptr;

    bool BetsTaken() const {
        return game->GameState() == BlackjackController::GameStates::Betting &&
               game->bottomBar->betButtons->IsActiveSelf();
    }

    /// At each choice the cards and chips on the felt are the record's.
    void ExpectPiecesShowTheRecord() {
        const Round& round = game->round;
        std::vector<HandRef> hands = PlayerHands(round);
        hands.push_back(HandRef{});
        for (const HandRef ref : hands) {
            const HandState& state = round.Hand(ref);
            if (state.settled) continue;
            const HandBlackjack& hand = game->HandAt(ref);
            std::vector<int> values;
            for (const auto& card : hand.cards) values.push_back(card->Value);
            EXPECT_EQ(values, state.values) << playing->name << ", hand " << ref.seat << ":" << ref.hand;
            if (!ref.IsDealer()) EXPECT_EQ(hand.betField->Bet(), state.bet) << playing->name;
        }
    }

    Ref<BlackjackController> game;
};

class BlackjackRoundThroughTheScene : public BlackjackRoundAtTheTable, public testing::WithParamInterface<std::size_t> {
protected:
    const RoundCases::Case& Case() const { return RoundCases::All()[GetParam()]; }
};

TEST_P(BlackjackRoundThroughTheScene, EndsAsTheRulesPlayedItAlone) {
    PlayAtTheTable(Case());
}

void BlackjackRoundAtTheTable::PlayAtTheTable(const RoundCases::Case& c, const std::function<void()>& eachFrame) {
    playing = &c;
    SetChips(The::Data(), RoundCases::MONEY);
    BlackjackPlayerData& table = Record();
    table.tutorial = false;
    table.playerYouActive = {};
    for (const int seat : c.seats) table.playerYouActive[std::size_t(seat)] = true;
    table.playerBotActive = {};
    for (const int seat : c.bots) {
        table.playerBotActive[std::size_t(seat)] = true;
        table.playerBotTotal[std::size_t(seat)] = RoundCases::BOT_MONEY;
    }
    table.numberOfPlayers = int(c.seats.size() + c.bots.size());
    game = Scenes::Load("SceneBlackjack")->Top().FindInChildren<BlackjackController>();
    Step();
    game->Initialize();
    ASSERT_TRUE(RunUntil([&] { return BetsTaken(); }, 10));
    Run(0.5f);

    // 1. A bet of 1 000 on each seat, the case's cards on top of the shoe, and the deal.
    BottomBarBlackjack& bar = *game->bottomBar;
    for (const int seat : c.seats) {
        game->activePlayerId = seat;
        bar.PlaceChip(*bar.chips[6], false);
        Run(0.5f);
        ASSERT_EQ(game->Seat(seat).LeftBetField->Bet(), RoundCases::BET) << c.name;
    }
    game->cardHandler->PlaceAtBeginning(c.cards);
    const std::size_t linesBefore = m_lines.size();
    bar.PlayerReady(false);

    // 2. Each question is answered as the case says, until bets are taken again.
    //    A computer player's bet comes from its own bet table: the rules play the round with the bet it placed.
    std::size_t nextMove = 0;
    bool dealt = false;
    std::array<std::int64_t, SEATS> botBets{};
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Step();
        if (eachFrame) eachFrame();
        for (const int bot : c.bots)
            if (botBets[std::size_t(bot)] == 0) botBets[std::size_t(bot)] = game->round.Hand({bot, 0}).bet;
        if (game->GameState() != BlackjackController::GameStates::Betting) dealt = true;
        if (dealt && BetsTaken()) break;
        if (game->MayDecide()) {
            ExpectPiecesShowTheRecord();
            const Move move = nextMove < c.moves.size() ? c.moves[nextMove++] : Move::Stand;
            using enum BlackjackController::Decision;
            game->Decide(move == Move::Hit          ? Hit
                         : move == Move::Split      ? Split
                         : move == Move::DoubleDown ? DoubleDown
                                                    : Stand);
        } else if (HelperBlackjack::Self->HasActiveBubble()) {
            HelperBlackjack::Self->AnswerBubble(c.insure);
        }
    }
    ASSERT_TRUE(dealt && BetsTaken()) << c.name;

    // 3. The hands were settled alike, and the money ends alike.
    std::vector<std::string> results;
    for (std::size_t line = linesBefore; line < m_lines.size(); ++line)
        if (m_lines[line].starts_with("SETTLE> ")) {
            const std::string text = m_lines[line].substr(8);
            results.push_back(text.substr(0, text.rfind(' ')));
        }
    const RoundCases::Played played = RoundCases::Play(c, botBets);
    EXPECT_EQ(results, played.results) << c.name;
    EXPECT_EQ(nextMove, c.moves.size()) << c.name << ": the table asked for other choices than the rules";
    EXPECT_EQ(Record().money, played.money) << c.name;
    EXPECT_EQ(The::Data().total, played.money) << c.name;
    for (const int bot : c.bots) {
        EXPECT_GT(botBets[std::size_t(bot)], 0) << c.name;
        EXPECT_EQ(table.playerBotTotal[std::size_t(bot)], played.botMoney[std::size_t(bot)]) << c.name;
    }
}

// The roulette record, most of the folder, does not change in a round of blackjack and is not written again.
TEST_F(BlackjackRoundAtTheTable, ARoundWritesLessThanTheDataFolderHolds) {
    Run(1);
    CountingDisk disk;
    PlayAtTheTable(RoundCases::All().front());
    Run(1);
    EXPECT_GT(disk.saves, 0);
    EXPECT_LE(double(disk.bytes), 1.3 * double(CountingDisk::FolderSize(m_dataFolder)));
}

TEST_F(BlackjackRoundAtTheTable, AChipLostOnItsWayToTheFieldDoesNotChangeWhatTheRoundPays) {
    // The dealer pays a win of 1 000 onto the field, and one of the paying chips never arrives: the round still
    // pays the bet and the win, as the rules settle it, and the chips on the felt only show the way.
    const RoundCases::Case& win = RoundCases::All()[0];
    ASSERT_EQ(win.change, RoundCases::BET);
    bool planted = false;
    PlayAtTheTable(win, [&] {
        if (planted) return;
        BetFieldBlackjack& field = *game->Seat(win.seats[0]).LeftBetField;
        std::int64_t lying = 0;
        for (const auto& chip : field.Chips())
            if (chip) lying += chip->Value;
        if (lying <= RoundCases::BET) return;
        field.Chips().back()->Owner().Destroy();
        planted = true;
    });
    EXPECT_TRUE(planted);
}

/// Names each round after its case, as "ADoubleDownOn11DrawsOnceAndWinsTwice".
std::string CaseName(const testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    bool upper = true;
    for (const char letter : std::string(RoundCases::All()[info.param].name)) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) {
            upper = true;
            continue;
        }
        name += upper ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlackjackRoundThroughTheScene, testing::Range<std::size_t>(0, RoundCases::All().size()),
                         CaseName);

} // namespace
} // namespace Quorvel::Casino::Blackjack
