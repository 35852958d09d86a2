/*
 * Plays the wheel and ticket screens inside a loaded lobby and compares what they show and pay
 * with the prize rules. A test opens a screen through the fixture, often seeds the shared random
 * source just before a draw, presses or scratches, and then runs the game's time until a dialog or
 * state is reached. Results are read from the player data, the dialog step and the hook reports.
 * The wheel's state is static and the player data is shared, so steps that use up a turn or
 * replace a ticket affect the ones that follow.
 */
#include "core/flow/game_manager.h"
#include "core/services/challenge_hooks.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "engine/animation/particles.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/scratch_image.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/ia_purchaser.h"
#include "prizes/rules/ticket_draw.h"
#include "prizes/rules/wheel_defs.h"
#include "prizes/rules/wheel_spin.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/ticket/scratch_symbol.h"
#include "prizes/ticket/ticket.h"
#include "prizes/ticket/ticket_controller.h"
#include "prizes/ticket/ticket_mask_camera.h"
#include "prizes/wheel/wheel.h"
#include "prizes/wheel/wheel_animation_script.h"
#include "prizes/wheel/wheel_buttons_controller.h"
#include "prizes/wheel/wheel_controller.h"
#include "support/game_fixture.h"

#include <map>

namespace Quorvel::Casino::Prizes {
namespace {

using ChallengeHooks::Hook;

/// The whole lobby, from which a prize screen is opened.
class PrizeScreenTest : public GameTest {
protected:
    template <class T>
    T& Open(const char* name) {
        // The lobby is loaded on the first call only, so a test can open one screen after another.
        // Connecting the reports again on a later call would count a hook twice.
        if (!lobby) {
            lobby = Scenes::Load("SceneLobby")->Top().FindInChildren<LobbyController>();
            The::GameManager().Lobby = lobby;
            ChallengeHooks::Reported().Connect(*lobby, [this](const ChallengeHooks::Report& r) { ++reports[r.hook]; });
            Run(1);
        }
        lobby->OpenLobbyScreen(name);
        EXPECT_TRUE(RunUntil([this] { return bool(lobby->CurrentLobbyScreen); }, 5));
        Run(1.5f);
        // The cast to a reference throws std::bad_cast if the current screen is of another type,
        // so a wrong name ends the test here.
        return dynamic_cast<T&>(*lobby->CurrentLobbyScreen);
    }

    /// Seeds the game's random source so that its next wheel draw of `kind` lands on `position`.
    static void SeedForSegment(int kind, int position) {
        // Tries seeds from 1 upwards until one fits. There is no upper limit, so the position must
        // have a weight above zero: royal position 0, for example, would keep the search going for
        // ever.
        for (std::uint64_t seed = 1;; ++seed) {
            Random trial(seed);
            if (WheelSpin::DrawSegment(kind, trial) != position) continue;
            // The trial source has already advanced, so the stream gets a fresh one with the same
            // seed. Call this right before the draw, as another use of the stream in between would
            // shift the result.
            Random::Stream("prizes") = Random(seed);
            return;
        }
    }
    /// The same for the next lucky ticket, to win or to lose.
    static void SeedForTicket(bool wins) {
        for (std::uint64_t seed = 1;; ++seed) {
            Random trial(seed);
            // The trial is a lucky ticket at level 0 with a win chance of 0.6. Its outcome carries
            // over only while the game draws with the same arguments.
            if ((TicketDraw::CreateTicket(0, 0, 0.6f, trial).winningSymbol >= 0) != wins) continue;
            Random::Stream("prizes") = Random(seed);
            return;
        }
    }
    /// Rubs every row of the ticket and waits for its dialog.
    void ScratchAll(Ticket& ticket) {
        const Vec2 size = ticket.scratchSurface->Size();
        ticket.ScratchingStarted();
        // Strokes run through the middles of three equal rows: at a height of 300 these are 50,
        // 150 and 250. Callers run the time themselves afterwards.
        for (const float y : {size.y / 6, size.y / 2, size.y * 5 / 6})
            for (float x = 20; x < size.x; x += 40) ticket.Scratch({x, y});
    }

    Ref<LobbyController> lobby;
    // Reading a hook that was not reported yet creates a count of 0, so tests can compare without
    // looking it up first.
    std::map<Hook, int> reports;
};

TEST_F(PrizeScreenTest, TheWheelPaysTheSegmentUnderThePointerAndItsJackpotInTheGreatPanel) {
    WheelController& wheels = Open<WheelController>("Wheels");
    for (const int position : {4, WheelDefs::ID_JACKPOT_LUCKY_WHEEL}) {
        const std::int64_t before = The::Data().total;
        // The first pass uses up the new player's ready turn, so the second has to buy one. The
        // balance was read before this, so a purchase that added chips would show as well.
        if (!The::Data().wheelReady[0]) wheels.OnPurchaseCompletedWheel(IAPurchaser::productIdWheel[0]);
        Run(1.1f);
        SeedForSegment(0, position);
        wheels.PressedBtnSpinBasic();
        ResultDialog& dialog = *wheels.dialog;
        // The spin alone takes between 4.4 and 6.6 seconds, hence the long limit.
        ASSERT_TRUE(RunUntil([&] { return dialog.CurrentStep() == ResultDialog::DialogStep::Win; }, 12));
        const Object& disc = *wheels.animationScript->luckyWheel[0];
        Run(2);
        EXPECT_EQ(WheelSpin::FindSegment(disc.Rotation()), position);
        const bool jackpot = position == WheelDefs::ID_JACKPOT_LUCKY_WHEEL;
        EXPECT_EQ(dialog.dialogWinGreat->IsActiveSelf(), jackpot);
        // The jackpot's confetti falls thicker than an ordinary win's.
        EXPECT_EQ(dialog.particlesWin->Settings().rate, jackpot ? 60 : 40);
        // The count adds up over both passes: position 4 comes first and reports nothing, the
        // jackpot then reports once.
        EXPECT_EQ(reports[Hook::WinJackpotInWheel], jackpot ? 1 : 0);
        EXPECT_EQ(The::Data().total - before, WheelDefs::GetLuckyWheelChips(position, 0));
        EXPECT_EQ(wheels.animationScript->wheelNumberTextWinningNumber[0]->Text(),
                  jackpot ? "JACKPOT" : Format::GetMoney(WheelDefs::GetLuckyWheelChips(position, 0)));
        ASSERT_TRUE(RunUntil([] { return WheelController::currentState == WheelController::BeforeSpin; }, 8));
        Run(0.5f);
    }
}

TEST_F(PrizeScreenTest, TheRoyalWheelGlittersAtRestAndABoughtTurnBursts) {
    WheelController& wheels = Open<WheelController>("Wheels");
    Run(1);
    EXPECT_TRUE(wheels.particlesWheel[1]->IsEmitting());
    EXPECT_FALSE(wheels.particlesWheel[0]->IsEmitting());
    wheels.OnPurchaseCompletedWheel(IAPurchaser::productIdWheel[1]);
    // Only a moment passes, so that the burst is counted while its particles are still there.
    Run(0.05f);
    EXPECT_GT(wheels.particles[1]->Count(), 0);
    // The lucky turn dims the royal wheel and stills its glitter until the screen is back at rest.
    Run(1.1f);
    wheels.PressedBtnSpinBasic();
    Run(0.1f);
    ASSERT_EQ(WheelController::currentState, WheelController::SpinBasic);
    EXPECT_FALSE(wheels.particlesWheel[1]->IsEmitting());
    // The wheel goes from SpinBasic through AfterSpinBasic to BeforeSpin, and the glitter is
    // checked again only at the last of these.
    ASSERT_TRUE(RunUntil([] { return WheelController::currentState == WheelController::AfterSpinBasic; }, 12));
    ASSERT_TRUE(RunUntil([] { return WheelController::currentState == WheelController::BeforeSpin; }, 12));
    EXPECT_TRUE(wheels.particlesWheel[1]->IsEmitting());
    EXPECT_FALSE(wheels.particlesWheel[0]->IsEmitting());
}

TEST_F(PrizeScreenTest, AWinningTicketPaysItsThreeAlikeAndALosingOneNothing) {
    TicketController& screen = Open<TicketController>("Tickets");
    Ticket& ticket = *screen.tickets[0];
    for (const bool wins : {true, false}) {
        SeedForTicket(wins);
        ticket.CreateTicket();
        // A copy taken before scratching, because the new ticket that follows the result
        // overwrites these fields. The payout is compared with this face later.
        const TicketDraw::Face face{The::Data().ticketWinningSymbol[0], The::Data().ticketSymbolIndices[0],
                                    The::Data().ticketSymbolValues[0]};
        The::Data().ticketReady[0] = true;
        ticket.SetCanScratch(true);
        const std::int64_t before = The::Data().total;
        ScratchAll(ticket);
        // Waits for whichever dialog comes, so that a wrong one fails on the next line instead of
        // running out the time.
        ASSERT_TRUE(RunUntil([&] { return screen.dialog->CurrentStep() != ResultDialog::DialogStep::None; }, 8));
        EXPECT_EQ(screen.dialog->CurrentStep(), wins ? ResultDialog::DialogStep::Win : ResultDialog::DialogStep::Lose);
        Run(2);
        EXPECT_EQ(The::Data().total - before, TicketDraw::Prize(face));
        EXPECT_EQ(wins, TicketDraw::Prize(face) > 0);
        EXPECT_FALSE(The::Data().ticketReady[0]);
        ASSERT_TRUE(RunUntil([&] { return !screen.ActiveTicket(); }, 10));
        Run(1);
    }
}

TEST_F(PrizeScreenTest, TheWinnersAreLitAsCopiesOverTheDarkenedTicketWhileTheOtherKeepsItsStillFoil) {
    TicketController& screen = Open<TicketController>("Tickets");
    Ticket& lucky = *screen.tickets[0];
    Ticket& royal = *screen.tickets[1];
    EXPECT_TRUE(lucky.fixedScratchSurface->IsActiveSelf());
    EXPECT_TRUE(royal.fixedScratchSurface->IsActiveSelf());
    SeedForTicket(true);
    lucky.CreateTicket();
    The::Data().ticketReady[0] = true;
    lucky.SetCanScratch(true);
    const int winning = The::Data().ticketWinningSymbol[0];
    ASSERT_GE(winning, 0);
    ScratchAll(lucky);
    // Only the ticket being scratched shows its live foil.
    EXPECT_FALSE(lucky.fixedScratchSurface->IsActiveSelf());
    EXPECT_TRUE(royal.fixedScratchSurface->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return lucky.WinningCopies().size() == 3; }, 5));
    // Gives the darkening time to fade in fully before its alpha is compared with 1.
    Run(0.4f);
    EXPECT_FLOAT_EQ(lucky.symbolOverlay->Alpha(), 1);
    std::vector<Vec2> places;
    for (const Ref<ScratchSymbol>& symbol : lucky.symbols)
        if (symbol->Index() == winning) places.push_back(symbol->Owner().WorldPosition());
    ASSERT_EQ(places.size(), 3u);
    // Positions are compared by index, so the copies must be made in the same order as the
    // ticket's symbols.
    for (std::size_t i = 0; i < 3; ++i) {
        Object& copy = *lucky.WinningCopies()[i];
        EXPECT_EQ(copy.Get<ScratchSymbol>().Index(), winning);
        EXPECT_NEAR(copy.WorldPosition().x, places[i].x, 0.01f);
        EXPECT_NEAR(copy.WorldPosition().y, places[i].y, 0.01f);
        EXPECT_GT(copy.SiblingIndex(), lucky.symbolOverlay->SiblingIndex()); // Over the darkening.
        EXPECT_FLOAT_EQ(copy.Get<ScratchSymbol>().symbolBgImageHighlight->Alpha(), 1);
    }
    ASSERT_TRUE(RunUntil([&] { return screen.dialog->CurrentStep() != ResultDialog::DialogStep::None; }, 8));
    EXPECT_TRUE(lucky.WinningCopies().empty());
    // While the dialog shows, the winners stay marked on the ticket itself, and only they.
    const auto marked = [&] {
        // One entry per slot, true only where the highlight is almost fully opaque; a highlight
        // still fading counts as unmarked.
        std::vector<bool> lit;
        for (const Ref<ScratchSymbol>& symbol : lucky.symbols)
            lit.push_back(symbol->symbolBgImageHighlight->Alpha() > 0.99f);
        return lit;
    };
    // Worked out before the ticket is replaced, since the symbols then take the indices of the new
    // face.
    std::vector<bool> winners;
    for (const Ref<ScratchSymbol>& symbol : lucky.symbols) winners.push_back(symbol->Index() == winning);
    // Checked 0.5 seconds into the wait and again after 2.5, so a mark that fades early is
    // noticed.
    for (const float wait : {0.5f, 2.f}) {
        Run(wait);
        EXPECT_EQ(marked(), winners);
    }
    ASSERT_TRUE(RunUntil([&] { return !screen.ActiveTicket(); }, 15));
    Run(0.5f);
    EXPECT_FLOAT_EQ(lucky.symbolOverlay->Alpha(), 0);
    // The new ticket marks nothing.
    EXPECT_EQ(marked(), std::vector<bool>(TicketDraw::SLOTS, false));
    EXPECT_TRUE(lucky.fixedScratchSurface->IsActiveSelf());
    // Shown afresh, the screen blocks its buttons through the opening and then lets them go.
    screen.ShowTickets();
    EXPECT_TRUE(screen.overlay->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !screen.overlay->IsActiveSelf(); }, 3));
}

TEST_F(PrizeScreenTest, TheLegendsFollowTheJackpotsLevel) {
    TicketController& tickets = Open<TicketController>("Tickets");
    Ticket& lucky = *tickets.tickets[0];
    EXPECT_EQ(lucky.m_legendJackpot->Text(), "10 000");
    EXPECT_EQ(lucky.m_legendPrizes->Text(), "1 000 – 9 400");
    lucky.SetJackpot(5);
    EXPECT_EQ(lucky.m_legendJackpot->Text(), "100 000");
    EXPECT_EQ(lucky.m_legendPrizes->Text(), "10 000 – 94 000");
    // Raising the lucky ticket's level must leave the royal one at its own level 0 range.
    EXPECT_EQ(tickets.tickets[1]->m_legendPrizes->Text(), "75 000 – 225 000");
    // The old screen has to be gone before the next Open, which waits for any current screen and
    // would otherwise try to cast the ticket screen to a wheel.
    lobby->CurrentLobbyScreen->Close(true);
    Run(1.5f);
    WheelController& wheels = Open<WheelController>("Wheels");
    Wheel& royal = *wheels.wheels[1];
    EXPECT_EQ(royal.m_legendJackpot->Text(), "2 800 000");
    EXPECT_EQ(royal.m_legendPrizes->Text(), "700 000 – 2 600 000");
    // Level 1 multiplies by 1.2, so the legend should go from 2 800 000 to 3 360 000.
    royal.SetJackpot(1);
    EXPECT_EQ(royal.m_legendJackpot->Text(), Format::GetMoney(WheelDefs::GetRoyalWheelJackpot(1)));
}

TEST_F(PrizeScreenTest, ATapOnTheWheelsDialogCreditsOnceAndOnlyAfterHalfASecond) {
    WheelController& wheels = Open<WheelController>("Wheels");
    const std::int64_t before = The::Data().total;
    // The forwarder's press reaches the screen by name.
    wheels.Owner().Get<WheelButtonsController>().PressedBtnLuckySpinBasic();
    EXPECT_EQ(reports[Hook::SpinWheel], 1);
    // The win is already fixed when the button is pressed, long before the disc stops, so it can
    // be read here.
    const std::int64_t prize = The::Data().wheelTotalWin;
    ASSERT_GT(prize, 0);
    ResultDialog& dialog = *wheels.dialog;
    ASSERT_TRUE(RunUntil([&] { return dialog.CurrentStep() == ResultDialog::DialogStep::Win; }, 12));
    // The first tap comes 0.3 seconds after the win appears and must do nothing. The second comes
    // at 0.7, past the half second, and pays.
    Run(0.3f);
    Tap(*wheels.shadow);
    EXPECT_EQ(The::Data().total, before);
    Run(0.4f);
    Tap(*wheels.shadow);
    EXPECT_EQ(The::Data().total, before + prize);
    EXPECT_EQ(The::Data().wheelTotalWin, 0);
    EXPECT_FALSE(The::Data().wheelPending[0]);
    // Long enough for the dialog to finish by itself, which must not credit the win a second time.
    Run(6);
    EXPECT_EQ(The::Data().total, before + prize);
    EXPECT_EQ(dialog.CurrentStep(), ResultDialog::DialogStep::None);
    EXPECT_EQ(WheelController::currentState, WheelController::BeforeSpin);
}

TEST_F(PrizeScreenTest, TheLuckyCountdownPopsInAMomentAfterTheWheelIsBackAtRest) {
    WheelController& wheels = Open<WheelController>("Wheels");
    Object& countdown = *wheels.objNextFreeSpinBasic;
    wheels.PressedBtnSpinBasic();
    ASSERT_TRUE(RunUntil([&] { return wheels.dialog->CurrentStep() == ResultDialog::DialogStep::Win; }, 12));
    Run(0.7f);
    Tap(*wheels.shadow);
    // The watch-ad layout comes back at rest at once; the countdown beside it waits for the buttons to settle.
    ASSERT_TRUE(RunUntil([&] { return wheels.objViewAdToGetFreeSpinBasic->IsActiveSelf(); }, 12));
    ASSERT_FALSE(The::Data().wheelReady[0]);
    EXPECT_FALSE(countdown.IsActiveSelf());
    // The countdown is still hidden 0.75 seconds after the layout returns and shown at 0.9, so it
    // has to appear between the two. The later 0.6 seconds let it grow to full scale.
    Run(0.75f);
    EXPECT_FALSE(countdown.IsActiveSelf());
    Run(0.15f);
    EXPECT_TRUE(countdown.IsActiveSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(countdown.Scale().x, 1);
    EXPECT_FALSE(wheels.objTextNextFreeSpinTimeBasic->Text().empty());
}

TEST_F(PrizeScreenTest, AScratchedTicketIsResolvedOnceWhateverTheFingerDoesMeanwhile) {
    TicketController& screen = Open<TicketController>("Tickets");
    Ticket& ticket = *screen.tickets[0];
    ASSERT_TRUE(ticket.CanScratch());
    const Vec2 size = ticket.scratchSurface->Size();
    ScratchImage& foil = ticket.scratchSurface->Get<ScratchImage>();
    const Rect whole = ticket.scratchSurface->LocalRect();

    // On the edge of the surface nothing is painted.
    ticket.ScratchingStarted();
    EXPECT_FALSE(screen.IsSwitchInteractable());
    for (const Vec2 edge : {Vec2{0, size.y / 2}, Vec2{size.x, size.y / 2}}) {
        // Scratch positions count from a corner of the surface, while ToWorld expects them from
        // its centre, so half the size is taken off: x = 0 becomes -size.x / 2. ToScratch must
        // lead back to the same point.
        const Vec2 world = ticket.scratchSurface->ToWorld(edge - size / 2.f);
        EXPECT_NEAR(ticket.ToScratch(world).x, edge.x, 0.01f); // The page may be scaled to fit the screen.
    }
    // Three strokes along the rows uncover every symbol.
    for (const float y : {size.y / 6, size.y / 2, size.y * 5 / 6})
        for (float x = 20; x < size.x; x += 40) ticket.Scratch({x, y});
    ASSERT_TRUE(RunUntil([&] { return ticket.IsResultPending(); }, 5));
    EXPECT_EQ(ticket.ScratchedSymbols(), TicketDraw::SLOTS);
    EXPECT_EQ(reports[Hook::ScratchTicket], 1);
    // A touch during the result neither restarts it nor counts it again.
    Run(0.2f);
    ticket.ScratchingStarted();
    ticket.Scratch({size.x / 2, size.y / 2});
    Run(0.5f);
    EXPECT_EQ(reports[Hook::ScratchTicket], 1);
    // The last reveal takes the whole foil away.
    EXPECT_GT(foil.ClearedShare(whole), 0.99f);
    ASSERT_TRUE(RunUntil([&] { return screen.dialog->CurrentStep() != ResultDialog::DialogStep::None; }, 8));
    EXPECT_FALSE(screen.IsSwitchInteractable());
    ASSERT_TRUE(RunUntil([&] { return screen.dialog->CurrentStep() == ResultDialog::DialogStep::None; }, 8));
    // The close stays off until the new ticket is in.
    EXPECT_FALSE(screen.IsSwitchInteractable());
    // The dialog closing is not yet the end: the ticket stays active, and the switch locked, until
    // the new one has taken its place.
    ASSERT_TRUE(RunUntil([&] { return !screen.ActiveTicket(); }, 5));
    EXPECT_TRUE(screen.IsSwitchInteractable());
    EXPECT_FALSE(The::Data().ticketReady[0]);
    EXPECT_EQ(foil.ClearedShare(whole), 0);
    EXPECT_FALSE(ticket.IsResultPending());
}

TEST_F(PrizeScreenTest, TheWatchAdTextAndThenTheCountdownFollowTheLuckyTicketsButtonsAfterAPause) {
    PlayerData& data = The::Data();
    // Set before the screen opens: the lucky ticket was used up an hour ago and its wait is
    // running, so both the text and the countdown are there from the start.
    data.ticketReady[0] = false;
    data.ticketState[0] = 1;
    data.ticketLastDate[0] = NetworkTools::nowTicks - 60 * Ticks::PER_MINUTE;
    Open<TicketController>("Tickets");
    TicketController& screen = dynamic_cast<TicketController&>(*lobby->CurrentLobbyScreen);
    ASSERT_TRUE(screen.watchAdText->IsActiveSelf() && screen.nextFreeScratch->IsActiveSelf());
    // A bought ticket takes both away; the stock used up again brings them back, one after the other.
    screen.OnPurchaseCompletedTicket(IAPurchaser::productIdTicket[0]);
    ASSERT_TRUE(
        RunUntil([&] { return !screen.watchAdText->IsActiveSelf() && !screen.nextFreeScratch->IsActiveSelf(); }, 2));
    // The bought ticket went into the ready slot, so clearing the flag uses it up without
    // scratching.
    data.ticketReady[0] = false;
    const double asked = Time::SinceStart();
    screen.UpdateButtons(true);
    ASSERT_TRUE(RunUntil([&] { return screen.watchAdText->IsActiveSelf(); }, 2));
    const double text = Time::SinceStart();
    ASSERT_TRUE(RunUntil([&] { return screen.nextFreeScratch->IsActiveSelf(); }, 2));
    const double panel = Time::SinceStart();
    // The text follows the request after half a second, and the countdown follows the text, not
    // the request: about 0.85 seconds in all. The tolerance allows for whole frames.
    EXPECT_NEAR(text - asked, 0.5, 0.05);
    EXPECT_NEAR(panel - text, 0.35, 0.05);
}

TEST_F(PrizeScreenTest, TheFreeTicketComesBackAloneWhileTheScreenIsOpen) {
    PlayerData& data = The::Data();
    data.ticketReady[0] = false;
    data.ticketState[0] = 1;
    // The date is set back by the full delay less 60'000'000 ticks, so a short rest of the wait
    // remains. It must outlast the opening, which runs for at least 2.5 seconds, and end within
    // the five seconds after it.
    data.ticketLastDate[0] = NetworkTools::nowTicks - FreeTurns::GetDelay(FreeTurns::Feature::Tickets, 0) + 60'000'000;
    TicketController& screen = Open<TicketController>("Tickets");
    EXPECT_FALSE(data.ticketReady[0]);
    EXPECT_FALSE(screen.tickets[0]->CanScratch());
    Run(5);
    EXPECT_TRUE(data.ticketReady[0]);
    // The returned ticket fills the ready slot and is not added to the stock.
    EXPECT_EQ(data.ticketCount[0], 0);
    EXPECT_TRUE(screen.tickets[0]->CanScratch());
}

} // namespace
} // namespace Quorvel::Casino::Prizes
