/*
 * Opens the real roulette scene, bets through its fields and checks that record, rules table, chip
 * objects, sounds and highlights agree. Tests share the global player record and total, so what
 * the scene must find while loading is set before Open. A round goes through Bet, SpinTo and
 * FinishRound in that order, on engine time that moves only when a test runs or steps it. Some
 * checks are made in mid-flight on purpose, others only after a wait that lets the chips land.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/text/texts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "kit/chips.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/wheel/roulette_animation_script.h"
#include "roulette_table/chips/bet_tags.h"
#include "roulette_table/chips/chip_item.h"
#include "roulette_table/chips/chip_piles.h"
#include "roulette_table/rules/saved_table.h"
#include "roulette_table/rules/table_grid.h"
#include "roulette_table/scene/chips_list.h"
#include "roulette_table/selector/chip_row.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/settlement/settlement.h"
#include "roulette_table/settlement/win_panel.h"
#include "roulette_table/settlement/winning_number_marker.h"
#include "roulette_table/table/balance_warning.h"
#include "roulette_table/table/layout_position_script.h"
#include "roulette_table/table/layout_script.h"
#include "roulette_table/table/table_dimmer.h"
#include "roulette_table/table/table_highlights.h"
#include "roulette_table/table_builder.h"
#include "support/balances.h"
#include "support/game_fixture.h"

#include <optional>

namespace Quorvel::Casino::RouletteTable {
namespace {

class TableScene : public GameTest {
protected:
    // The expected totals below are reckoned from these 250'000 chips, unless a test sets its own.
    TableScene() {
        Record().tutorial = false;
        SetTotal(250'000);
    }

    static RoulettePlayerData& Record() { return The::RouletteData(); }
    static std::int64_t Total() { return The::Data().total; }
    static void SetTotal(std::int64_t chips) { SetChips(The::Data(), chips); }

    // Sets the three references below, so Bet, SpinTo, FinishRound, Pile and ChipObjects can be
    // used only afterwards. Tests of the first moments pass less than the default three seconds.
    void Open(float seconds = 3) {
        m_scene = Scenes::Load("SceneRoulette");
        m_table = Scenes::FindComponent<LayoutScript>();
        m_game = m_table->controller;
        Run(seconds);
    }

    // A value of 0 stakes the whole balance: with 5 chips left, the bet becomes 5.
    void Bet(int position, int64_t value) {
        Record().selectedChipId = Chip(value);
        m_table->Field(position).PlaceChipOnPosition();
        // Outside a strategy a second chip in the same frame is refused, so time must pass before
        // the next bet.
        Run(0.07f);
    }

    /// Starts a real round, and puts that number in the wheel's place.
    void SpinTo(int number) {
        // With the wheel's script off, the number comes from the test alone. It is set before the
        // evaluation starts, and the table is told its winning positions last.
        m_game->wheel->SetEnabled(false);
        m_game->SetGameStateRouletteSpins();
        Run(1);
        m_game->GameSetWinningNumber(number);
        m_game->SetGameStateEvaluation();
        m_table->SetWinningPositions(number);
    }

    /// How long it took.
    double FinishRound() {
        const double start = Time::SinceStart();
        // An EXPECT, since an ASSERT cannot stand in a function that returns a value. A round that
        // does not become idle fails here, yet a time is still returned.
        EXPECT_TRUE(RunUntil([&] { return m_game->IsIdle(); }));
        return Time::SinceStart() - start;
    }

    Values Pile(int position) const { return ValuesOf(m_table->piles->ShownOn(position)); }
    // Counts chips in flight as well as those lying on fields, so 0 means that both are gone.
    int ChipObjects() const { return int(m_scene->Top().FindAllInChildren<ChipItem>().size()); }

    Ref<Scene> m_scene;
    Ref<LayoutScript> m_table;
    Ref<Roulette::RouletteController> m_game;
};

TEST_F(TableScene, ATapReachesEveryFieldOfBothTables) {
    Open();
    for (bool american : {false, true}) {
        Record().americanRoulette = american;
        // The changed record reaches the table through the restart. It also clears the first
        // pass's bets, or the second sum would contain both.
        m_game->Restart();
        Run(2);
        for (int position = 0; position < Bets::PositionCount(american); ++position) {
            // The ids have gaps: some positions below the count have no field on this table.
            if (!Bets::IsOnTable(position, american)) continue;
            Record().selectedChipId = Chip(10);
            Tap(m_table->Field(position).Owner());
            Run(0.06f);
            ASSERT_EQ(m_table->GetBetValueOnPosition(position), 10) << position;
        }
        // Chips of 10 on 161 fields, or on 157 with a single zero.
        EXPECT_EQ(Record().bet, american ? 1610 : 1570);
    }
}

TEST_F(TableScene, PilesEndUpRightHoweverTheFlightsCross) {
    Open();
    // A fixed seed, so that a failing burst can be played again just as it was.
    Random random(11);
    for (int burst = 0; burst < 30; ++burst) {
        for (int move = 0; move < 12; ++move) {
            // Rolls 0 to 11 place a chip, 12 to 15 undo, 16 to 18 double and 19 clears everything.
            // With only three fields in play, the flights meet on the same piles.
            const int roll = random.Range(0, 20);
            Record().selectedChipId = random.Range(1, 6);
            if (roll < 12) m_table->Field(random.Range(1, 4)).PlaceChipOnPosition();
            if (roll >= 12 && roll < 16) m_table->RemoveLastStep();
            if (roll >= 16 && roll < 19) m_table->DoubleAllBets();
            if (roll == 19) m_game->ForcedClear();
            // The stake must agree after every move, while chips are still in the air. The piles
            // are compared only after the burst.
            ASSERT_EQ(Record().bet, m_table->Table().Stake());
            // The count may be 0, which puts two moves into one frame.
            Step(random.Range(0, 8));
        }
        Run(0.8f);
        // The piles may hold their chips in another order than the rules list them, so only the
        // contents are compared.
        for (int position = 1; position < 4; ++position)
            ASSERT_TRUE(std::ranges::is_permutation(m_table->piles->ShownOn(position),
                                                    m_table->Table().ShownOn(position, Total())));
        // A chip object left behind by a crossed flight would show up here, even where each pile
        // looks right.
        ASSERT_EQ(ChipObjects(), m_table->GetCurrentChipsCount());
    }
}

// Chips on their way, to the table and from it to the bank, keep to both ends when the screen changes shape, and are
// where they would be on a table opened at that shape.
TEST_F(TableScene, ChipsInFlightFollowAChangeOfShape) {
    // A chip in flight is told from a lying one by the name of its parent object.
    const auto flying = [this] {
        std::vector<Vec2> places;
        for (const ChipItem* chip : m_scene->Top().FindAllInChildren<ChipItem>())
            if (chip->Owner().Parent()->Name() == "FlyingChips") places.push_back(chip->Owner().WorldPosition());
        return places;
    };
    // Plays the same round on a freshly started engine and returns the places of the flying chips
    // at three moments: one during the drop and two on the way to the bank. The restart discards
    // what the constructor set, so the record and total are set again.
    const auto play = [&](Vec2 screen, std::optional<Vec2> reshaped) {
        Kill();
        StartServices();
        Record().tutorial = false;
        SetTotal(250'000);
        m_engine->SetScreenSize(screen);
        // Equal seeds give each run the same random draws, so chip number i of one run can be held
        // against chip number i of another.
        Random::Reseed(5);
        Open();
        std::vector<std::vector<Vec2>> seen;
        // Dropped on the table, then lost to the bank.
        Bet(1, 1'000), Bet(1, 5'000), Bet(2, 1'000);
        // Placed without Bet's wait, so the last chip is exactly 0.1 s under way when the screen
        // changes.
        Record().selectedChipId = Chip(5'000);
        m_table->Field(3).PlaceChipOnPosition();
        Run(0.1f);
        if (reshaped) m_engine->SetScreenSize(*reshaped);
        // Read with no frame in between: the chips have to be in their new places as soon as the
        // size is set.
        seen.push_back(flying());
        Run(0.5f);
        // Zero loses the bets on 1, 2 and 3 alike, so all the chips leave for the bank.
        SpinTo(0);
        EXPECT_TRUE(RunUntil([&] { return !flying().empty(); }, 20));
        Run(0.15f);
        if (reshaped) m_engine->SetScreenSize(screen);
        seen.push_back(flying());
        Run(0.05f);
        // A second look 0.05 s later shows that the chips also travel on correctly after the
        // change.
        seen.push_back(flying());
        return seen;
    };
    for (const Vec2 shape : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        // Here the screen takes the new shape while chips drop, and its old one back while they leave.
        const std::vector<std::vector<Vec2>> changed = play({1920, 1080}, shape);
        const std::vector<std::vector<Vec2>> droppedThere = play(shape, std::nullopt);
        const std::vector<std::vector<Vec2>> leftHere = play({1920, 1080}, std::nullopt);
        ASSERT_EQ(changed.size(), 3);
        for (std::size_t moment = 0; moment < changed.size(); ++moment) {
            // At moment 0 the screen has the new shape, so a table opened at that shape is the
            // measure. At moments 1 and 2 it is back at 1920 by 1080, and so is the table compared
            // with.
            const std::vector<Vec2>& started = moment == 0 ? droppedThere[0] : leftHere[moment];
            ASSERT_FALSE(changed[moment].empty()) << moment;
            // Must hold before the loop below, which uses one index for both lists.
            ASSERT_EQ(changed[moment].size(), started.size()) << moment;
            for (std::size_t i = 0; i < started.size(); ++i)
                EXPECT_LT(Distance(changed[moment][i], started[i]), 0.001f) << "moment " << moment << ", chip " << i;
        }
    }
}

TEST_F(TableScene, TheSelectorGreysWhatCannotBePlaced) {
    Open();
    const auto isGrey = [&](int id) { return m_table->selector->row->chips[id]->GetSprite() == ChipSprite(id, true); };
    // With 250'000 chips, the chips worth 500'000 and more are grey. The all-in chip is left out,
    // as it follows a rule of its own.
    for (int id = Chips::CHIP_FIRST_ID; id < Chips::CHIP_ALLIN_ID; ++id)
        EXPECT_EQ(isGrey(id), Chips::CHIP_VALUE[id] >= 500'000) << id;
    EXPECT_FALSE(isGrey(Chips::CHIP_ALLIN_ID));
    Bet(RED, 100);
    // Once 100 lie on the table, the all-in chip can no longer be chosen, though most of the
    // balance is still free.
    EXPECT_TRUE(isGrey(Chips::CHIP_ALLIN_ID));
}

// The all-in chip's word stays readable in every language where it rests in the row, at its smallest: at 1920 wide no
// text is under 24 units.
TEST_F(TableScene, TheAllInChipsWordIsReadableInEveryLanguage) {
    Open();
    const Object& chip = m_table->selector->row->chips[Chips::CHIP_ALLIN_ID]->Owner();
    const Label& word = *chip.Child("Text").Find<Label>();
    // World height times aspect is the visible width, taken as 16:9 at most. Dividing 1920 by it
    // gives the units in one world length.
    const float unitsPerWorld = 1920 / (Screen::WORLD_HEIGHT * std::min(Screen::Aspect(), 16.f / 9));
    for (const std::string_view language : Texts::LANGUAGES) {
        Texts::SetLanguage(language);
        Run(0.1f);
        // The fitted size is in the label's own space. The length of its world y axis brings in
        // the scale of every parent, among them the chip's small size in the row.
        const float size = word.FittedSize() * Length(word.Owner().WorldTransform().y) * unitsPerWorld;
        // The half unit allows for rounding: 23.5 still passes as 24.
        EXPECT_GE(size + 0.5f, 24) << language << " \"" << word.ShownText() << "\"";
    }
    // The language is set by a static call and not held by the fixture, so it is put back rather
    // than left at the loop's last one.
    Texts::SetLanguage("en");
}

TEST_F(TableScene, OnlyAStrategyLaysSeveralChipsInOneFrame) {
    Open();
    // Places all five without a step between them, and only then lets time pass.
    const auto layFive = [&](int position) {
        for (int64_t value : {100, 10, 10, 10, 10}) {
            Record().selectedChipId = Chip(value);
            m_table->Field(position).PlaceChipOnPosition();
        }
        Run(0.5f);
        return Pile(position);
    };
    // Without a strategy the first chip, 100, stands and the four tens of that frame are dropped.
    EXPECT_EQ(layFive(1), Values{100});
    Record().strategyActive = true;
    EXPECT_EQ(layFive(2), (Values{100, 10, 10, 10, 10}));
}

TEST_F(TableScene, AStrategysChipWaitsForWhatItAnnouncedAndOnlyThen) {
    Open();
    Record().strategyActive = true;
    Record().selectedChipId = Chip(100);
    const int before = ChipObjects();
    m_table->SetStrategyPlaceChipsCount(50); // 0.1 s before the chip sets out.
    m_table->Field(1).PlaceChipOnPosition();
    Run(0.05f);
    // After 0.05 s the chip is still waiting; after 0.15 s it has set out, and exactly one object
    // has been added.
    EXPECT_EQ(ChipObjects(), before);
    Run(0.1f);
    EXPECT_EQ(ChipObjects(), before + 1);
    m_table->SetStrategyPlaceChipsCount(0);
    m_table->Field(2).PlaceChipOnPosition();
    // With 0 announced there is nothing to wait for: the chip exists before a single frame has
    // run.
    EXPECT_EQ(ChipObjects(), before + 2);
}

TEST_F(TableScene, ATapRightAfterDoubleCannotOverdraw) {
    // Red takes 500 and its double the other 500, so the tap of 10 on 17 finds no chips left, even
    // while the doubled ones are still moving. The bet stays at 1000 and not 1010.
    SetTotal(1000);
    Open();
    Bet(RED, 500);
    m_table->DoubleAllBets();
    Bet(17, 10);
    EXPECT_EQ(Record().bet, 1000);
    Run(0.5f);
    // A pile worth the whole balance is shown as the one all-in chip.
    EXPECT_EQ(m_table->piles->ShownOn(RED), std::vector{Chips::CHIP_ALLIN_ID});
}

TEST_F(TableScene, TheLastChipsFlashTheBalanceRedButAreStillPlaced) {
    SetTotal(5);
    Open();
    const Graphic& balance = *m_table->warning->totalValue;
    // Read before the bet, as the flash is already on when Bet returns after 0.07 s. A further 0.2
    // s later the old colour must be back.
    const Color shown = balance.GetColor();
    Bet(17, 0);
    EXPECT_EQ(balance.GetColor(), Color::Hex(0xbd301b));
    EXPECT_EQ(Record().bet, 5);
    Run(0.2f);
    EXPECT_EQ(balance.GetColor(), shown);
}

TEST_F(TableScene, AnUndoSilencesTheRestackingOfPilesForASecond) {
    Open();
    // Lays another 25 on 17 and tells whether the sound of a restacked pile was heard. The list is
    // cleared first, so that an earlier sound does not count.
    const auto merged = [&] {
        AudioSource::Heard().clear();
        Bet(17, 25);
        Run(0.6f);
        return std::ranges::count(AudioSource::Heard(), "roulette_table/more_chips") > 0;
    };
    Bet(17, 25);
    EXPECT_TRUE(merged());
    m_table->RemoveLastStep();
    // This bet ends about 0.67 s after the undo, still inside the silent second. After the next
    // undo the wait of 1.1 s goes past it, and the same bet is heard again.
    EXPECT_FALSE(merged());
    m_table->RemoveLastStep();
    Run(1.1f);
    EXPECT_TRUE(merged());
    // Two undos and three more bets on top of the first 25 leave two chips of 25, restacked into
    // one of 50.
    EXPECT_EQ(Pile(17), Values{50});
}

TEST_F(TableScene, AWinIsShownAndPaidAndLeavesAnEmptyTable) {
    Open();
    Bet(17, 100);
    Bet(RED, 500);
    SpinTo(17);
    // The 100 on 17 win 35 times their stake, 3500, and red loses 500, as 17 is black.
    EXPECT_EQ(Record().newBalanceDifference, 3000);
    // A tap during the evaluation is refused, so the bet stays at 600.
    Bet(17, 100);
    EXPECT_EQ(Record().bet, 600);

    const WinPanel& panel = *m_table->settlement->winPanel;
    ASSERT_TRUE(RunUntil([&] { return panel.dialogWin->IsActiveSelf(); }));
    // The panel shows what comes back from the winning field, 3500 won plus its stake of 100, and
    // not the balance's change of 3000.
    EXPECT_EQ(panel.textDialogWinValue->Text(), "3 600");
    std::vector<std::string> glowing;
    for (const auto& [position, glow] : m_table->highlights->european.glows)
        if (glow->IsActiveSelf()) glowing.push_back(glow->Name());
    EXPECT_EQ(glowing, (std::vector<std::string>{"17", "Low", "Black", "Odd", "Dozen2", "Column2"}));

    FinishRound();
    EXPECT_EQ(Total(), 253'000);
    EXPECT_EQ(Record().resultLastSpin, 3000);
    // Red lost 500, but the round as a whole won, so no loss is recorded.
    EXPECT_EQ(Record().statsLostAllTimeEU, 0);
    EXPECT_EQ(ChipObjects(), 0);
    EXPECT_TRUE(m_table->Table().Steps().empty());
    EXPECT_FALSE(panel.dialogWin->IsActiveSelf());
}

TEST(WinPanelPlace, OnlyScreensNarrowerThanNineteenToTenLowerIt) {
    // The edge itself belongs to the wide screens: 1.89 still lowers the panel by 20, while 1.9
    // leaves it where it is.
    for (const auto& [aspect, drop] :
         {std::pair{4.f / 3, 20.f}, {16.f / 9, 20.f}, {1.89f, 20.f}, {1.9f, 0.f}, {2.4f, 0.f}})
        EXPECT_EQ(WinPanel::Drop(aspect), drop) << aspect;
}

TEST_F(TableScene, TheWinPanelSitsLowerOnASixteenByNineScreen) {
    Open(0.1f);
    // The panel's own place is 128, lowered by the 20 that WinPanel::Drop gives for 16:9, about
    // 1.78.
    EXPECT_EQ(m_table->settlement->winPanel->dialogWin->AnchoredPosition().y, 128 - 20);
}

TEST_F(TableScene, TheResultDialogTellsTheLastRoundAfterItsChipsAreGone) {
    Open();
    const Roulette::DialogAnimationScript& dialogs = *m_table->settlement->dialogs;
    const auto announce = [&](int number) {
        Bet(RED, 100);
        SpinTo(number);
        FinishRound();
        // By now the round is paid and its chips are gone, so the dialog has to tell the result
        // from what was kept of it.
        m_table->settlement->OpenResolveDialog();
        Run(2.5f);
        // The shadow is active only for a win. It is read while the dialog is up, and the three
        // seconds after it keep this dialog out of the next round.
        const bool won = dialogs.shadow->IsActiveSelf();
        Run(3);
        return won;
    };
    // 1 is red and wins; 2 is black and loses. The second call also shows that the first result
    // does not linger.
    EXPECT_TRUE(announce(1));
    EXPECT_FALSE(announce(2));
}

TEST_F(TableScene, AZeroTakesTheOutsideBetsWithoutAGlow) {
    Open();
    Bet(RED, 100);
    Bet(BLACK_FIELD, 100);
    SpinTo(0);
    // The glow is checked each time the condition is asked, so even a short flash during the round
    // would fail.
    EXPECT_TRUE(RunUntil([&] {
        EXPECT_EQ(m_table->highlights->layoutPositionsGlow->Alpha(), 0);
        return m_game->IsIdle();
    }));
    EXPECT_EQ(Total(), 249'800);
    EXPECT_EQ(Record().statsLostAllTimeEU, 200);
}

TEST_F(TableScene, TheDoubleZeroIsMarkedGreenAndGlowsAlone) {
    // Set before Open, so that the scene comes up with the American table and needs no restart.
    Record().americanRoulette = true;
    Open();
    Bet(Bets::ID_ONE_NUMBER_00, 100);
    Bet(0, 100);
    // The wheel's number for the double zero is 37. The field has its own id, ID_ONE_NUMBER_00,
    // and the marker must read 00.
    SpinTo(37);
    const WinningNumberMarker& marker = *m_table->settlement->marker;
    ASSERT_TRUE(RunUntil([&] { return marker.layoutWinningNumber->Owner().IsActiveSelf(); }));
    EXPECT_EQ(marker.value->Text(), "00");
    EXPECT_EQ(marker.layoutWinningNumber->GetSprite(), Sprite("roulette_table/marker_green"));
    EXPECT_EQ(marker.layoutWinningNumber->Owner().AnchoredPosition(), Grid::NumberCell(37, true).Center());

    std::vector<int> glowing;
    for (const auto& [position, glow] : m_table->highlights->american.glows)
        if (glow->IsActiveSelf()) glowing.push_back(position);
    EXPECT_EQ(glowing, std::vector{Bets::ID_ONE_NUMBER_00});
    FinishRound();
    // The 100 on the double zero win 3500, and the 100 on the single zero are lost.
    EXPECT_EQ(Total(), 250'000 + 3500 - 100);
}

TEST_F(TableScene, AHurriedOrSlowRoundPaysTheSame) {
    Open();
    const auto play = [&](bool hurried) {
        Bet(RED, 100);
        Bet(2, 25);
        SpinTo(1);
        // Set once the evaluation has begun, so the time FinishRound returns is the part that the
        // hurry shortens.
        m_game->fastEvaluation = hurried;
        return FinishRound();
    };
    const double normal = play(false);
    EXPECT_LT(play(true), normal * 0.6);
    // At ten frames a second each step is long, and a payment must be neither skipped nor made
    // twice.
    Application::SetTargetFrameRate(10);
    play(true);
    // Each of the three rounds wins 100 on red and loses 25 on 2, which leaves 75.
    EXPECT_EQ(Total(), 250'000 + 3 * 75);
}

TEST_F(TableScene, ABetWithoutChipsIsResetFreeOfCharge) {
    Open();
    // Raises the bet figure without laying a chip. The round then has nothing to settle, and must
    // not charge the 500.
    m_game->UpdateBet(500);
    SpinTo(4);
    FinishRound();
    EXPECT_EQ(Record().bet, 0);
    EXPECT_EQ(Total(), 250'000);
}

TEST_F(TableScene, RebetReplacesWhatLiesAndTakesNoTapsMeanwhile) {
    Open();
    Bet(RED, 100);
    // The last round thus has two steps, 100 and its double, which the undo at the end relies on.
    m_table->DoubleAllBets();
    SpinTo(1);
    FinishRound();

    Bet(5, 25);
    m_table->Rebet();
    // The rebet is still under way, so this tap is dropped. The 25 laid on 5 before it are
    // replaced.
    Bet(6, 25);
    Run(1);
    EXPECT_EQ(m_table->Table().Positions(), std::vector{RED});
    EXPECT_EQ(Pile(RED), (Values{100, 100}));
    // Takes back the double alone and leaves 100: a rebet brings back the steps of the round, not
    // just its chips.
    m_table->RemoveLastStep();
    EXPECT_EQ(Record().bet, 100);
}

TEST_F(TableScene, ARestoreSurvivesTapsAndSavesDuringItsWait) {
    BetTable saved;
    Lay(saved, 8, {100, 500});
    // Stored before the scene loads, since the table restores it while opening. After the one
    // second of Open it is still waiting to do so.
    StoreTable(Record(), SavedTable::Current, saved);
    Open(1);
    Bet(9, 10);
    // The table is still empty here. A save must not write that over the two stored chips, or the
    // restore would find none.
    m_game->SaveCurrentChipsAndSteps();
    EXPECT_EQ(Record().savedCurrentChipsCount, 2);
    EXPECT_FALSE(m_game->IsBtnReady());
    Run(2);
    EXPECT_EQ(m_table->Table().PlacedChips(), saved.PlacedChips());
}

TEST_F(TableScene, BetsFollowABalanceThatChangesElsewhere) {
    Open();
    // An all-in bet means the whole balance, whatever it is: it grows from 250'000 to 260'000
    // along with the total.
    Bet(RED, 0);
    SetTotal(Total() + 10'000);
    Step();
    EXPECT_EQ(Record().bet, 260'000);

    m_game->ForcedClear();
    Bet(RED, 5000);
    // One chip short of the 5000 on red. The bet is taken off completely, not cut down to 4999.
    SetTotal(4999);
    Step();
    EXPECT_EQ(Record().bet, 0);
    EXPECT_TRUE(m_table->Table().IsEmpty());
}

TEST_F(TableScene, AHeldFieldLightsItsNumbersUntilItIsLetGo) {
    Open();
    const auto lit = [&] {
        std::vector<int> positions;
        for (const auto& [position, light] : m_table->highlights->european.highlights)
            if (light->IsActiveSelf()) positions.push_back(position);
        return positions;
    };
    const Vec2 corner = m_table->Field(Bets::ID_FOUR_NUMBERS_1_2_4_5).Owner().WorldPosition();
    Input::PostPointerDown(corner);
    Step();
    EXPECT_EQ(lit(), (std::vector{1, 2, 4, 5}));

    // The round starts while the finger is still down. Letting go must then put out the lights,
    // but place no chip.
    m_game->SetGameStateRouletteSpins();
    Input::PostPointerUp(corner);
    Step();
    EXPECT_TRUE(lit().empty());
    EXPECT_TRUE(m_table->Table().IsEmpty());
}

TEST_F(TableScene, AllTagsCanBeHeldOpen) {
    Open();
    Bet(RED, 100'000);
    Run(2);
    BetTags& tags = *m_table->piles->tags;
    const Object& tag = tags.canvasTags->Child(0);
    EXPECT_FALSE(tag.IsActiveSelf());
    tags.ShowAllBetTags();
    // Far longer than a tag stays by itself, as the tag of the bet above was gone after two
    // seconds. Only the call to hide may close it now.
    Run(20);
    EXPECT_TRUE(tag.IsActiveSelf());
    tags.HideAllBetTags();
    Run(0.3f);
    EXPECT_FALSE(tag.IsActiveSelf());
}

TEST_F(TableScene, TheChipHiddenForAResultReturnsThoughTheSelectionMoved) {
    // With 10'000 on red, 50 chips remain, and the chip of 50 is the one that gets hidden.
    SetTotal(10'050);
    Open();
    Bet(RED, 10'000);
    Record().selectedChipId = Chip(50);
    m_table->selector->HideChipBehindAllInChip();
    // The selection moves to 10 while the chip of 50 is hidden. Showing must bring back the chip
    // that was hidden and not the one now selected, or the 50 would be missing from the row.
    m_table->selector->SelectChipInList(Chip(10));
    m_table->selector->ShowChipBehindAllInChip();
    Run(0.3f);
    for (int id = Chips::CHIP_FIRST_ID; id <= Chips::CHIP_ALLIN_ID; ++id)
        EXPECT_TRUE(m_table->selector->row->chips[id]->Owner().IsActiveSelf()) << id;
}

TEST_F(TableScene, TheChipListOffersWhatTheBalanceCovers) {
    SetTotal(5000);
    ChipsListScript* list = nullptr;
    // The list is built alone on a canvas, without the roulette scene.
    Build([&](Object& canvas) { list = &BuildChipsList(canvas); });
    list->OpenChipsList(ChipsListScript::Layout::French);
    Run(0.3f);
    // For the French layout a balance of 5000 is too small for chips of 1000, though it covers one
    // of them, and large enough for chips of 500. A tap on the grey chip selects nothing.
    EXPECT_EQ(list->objChips[Chip(1000)]->GetSprite(), ChipSprite(Chip(1000), true));
    Tap(list->objChips[Chip(1000)]->Owner());
    EXPECT_EQ(Record().selectedChipId, 0);

    Tap(list->objChips[Chip(500)]->Owner());
    // The list is already closing after the tap, so this second choice is ignored and 500 stands.
    list->SelectChipInList(Chip(10));
    Run(0.3f);
    EXPECT_EQ(Record().selectedChipId, Chip(500));
    EXPECT_FALSE(list->objChipsTable->IsActiveSelf());
}

TEST_F(TableScene, TheChipListWarmsUpUnseenAndItsChoiceRepaintsThePaleChip) {
    Record().selectedChipId = Chip(10);
    Open(0.15f);
    ChipsListScript& list = *Scenes::FindComponent<ChipsListScript>();
    Object& panel = *list.objChipsTable;
    // Shortly after opening, the panel is active and has a small size but is fully transparent: it
    // is laid out before it is first needed, without being seen. Then it is switched off with its
    // scale at 0.
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_GT(panel.Scale().x, 0);
    EXPECT_LE(panel.Scale().x, 0.12f);
    EXPECT_EQ(panel.Alpha(), 0);
    Run(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(panel.Scale().x, 0);

    list.OpenChipsList();
    Run(0.3f);
    EXPECT_EQ(panel.Alpha(), 1);
    Tap(list.objChips[Chip(500)]->Owner());
    EXPECT_EQ(Record().selectedChipId, Chip(500));
    EXPECT_EQ(m_table->dimmer->tempChip->GetSprite(), ChipSprite(Chip(500)));
}

TEST_F(TableScene, APaidRoundsStakesStandUntilTheirChipsAreGone) {
    Open();
    Bet(17, 100);
    Bet(RED, 500);
    SpinTo(17);
    // The record's bet is cleared as the round is paid; the chips lie a while longer, and so do their stakes.
    ASSERT_TRUE(RunUntil([] { return Record().bet == 0; }));
    // Without chips still lying, the two checks below would say nothing about stakes that outlast
    // the record's bet.
    ASSERT_GT(ChipObjects(), 0);
    EXPECT_EQ(m_table->GetBetValueOnPosition(RED), 500);
    EXPECT_EQ(m_table->GetBetValueOnPosition(17), 100);
}

} // namespace
} // namespace Quorvel::Casino::RouletteTable
