/*
 * Runs the screen of the two scratch tickets, the lucky (0) and the royal (1). m_activeTicket
 * names the one being played: it is set when scratching starts and holds back the other ticket and
 * the buttons until SwapDone clears it. A result goes through ShowResultAnimation to the dialog;
 * OnPrizeSettled then spends the ticket and OnResultClosed has it swapped, and both need the
 * active ticket still set. Update follows the lucky ticket's countdown and the connection, and
 * grants from either the countdown or a purchase meet in UpdateTicketCount.
 */
#include "prizes/ticket/ticket_controller.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "engine/animation/particles.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "kit/count_badge.h"
#include "kit/faced_button.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/ia_purchaser.h"
#include "lobby/shop/shop_controller.h"
#include "prizes/rules/result_texts.h"
#include "prizes/rules/ticket_draw.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/ticket/ticket.h"

namespace Quorvel::Casino::Prizes {
namespace {

bool IsShown(const Ref<FacedButton>& button) {
    return button && button->Owner().IsActiveSelf();
}

bool ContentActive(const FacedButton& button) {
    // The exact comparison works because faces are given this very constant by SetButtonContents
    // and PurchaseCooldown; any other alpha counts as inactive.
    return button.face->Alpha() == PrizeScreen::ALPHA_TEXT_ACTIVE;
}

} // namespace

void TicketController::OnScreenLoaded() {
    PrizeScreen::OnScreenLoaded();
    if (ShopController* shop = Shop())
        shop->onTicketPurchased.Connect(*this, &TicketController::OnPurchaseCompletedTicket);
    RefreshBadge(0);
    RefreshBadge(1);
}

void TicketController::OnScreenClosed() {
    constexpr float DURATION_CLOSE = 0.15f;
    // Stops the countdown, so that no free ticket is granted while the screen shrinks away.
    m_enabledUpdate = false;
    for (int id = 0; id < 2; ++id) {
        TweenScale(*tickets[id]->main, 0, DURATION_CLOSE).SetEase(Ease::InBack);
        TweenAlpha(*tickets[id]->main, 0, DURATION_CLOSE);
        for (const Ref<FacedButton>& button : {buttonsAutoscratch[id], buttonsPurchase[id]})
            TweenScale(button->Owner(), 0, DURATION_CLOSE).SetEase(Ease::InBack);
    }
    TweenScale(buttonWatchAd->Owner(), 0, DURATION_CLOSE).SetEase(Ease::InBack);
    for (Object* info : {&*watchAdText, &*nextFreeScratch}) ShowInfo(*info, false);
    PlaySoundClick();
    if (m_lobbyController) m_lobbyController->ShowBarsMain();
    PrizeScreen::OnScreenClosed();
}

void TicketController::Start() {
    for (int id = 0; id < 2; ++id) {
        buttonsAutoscratch[id]->onClick.Connect(*this, [this, id] { AutoScratch(id); });
        buttonsPurchase[id]->onClick.Connect(*this, [this, id] { PurchaseTicket(id); });
        // The blank second line keeps the place of the price, and the label stays half transparent
        // until SetPriceLabels fills it in.
        buttonsPurchaseText[id]->SetText(Texts::ToUpper(Localize("buy")) + "\n ");
        buttonsPurchaseText[id]->Owner().SetAlpha(0.5f);
        RefreshBadge(id);
    }
    RestartRoutine(&TicketController::SetPriceLabels);
    // The advert button stays without a handler: no adverts are shown in this game.
    m_interactable = true;
    for (const Ref<Ticket>& ticket : tickets) ticket->InitJackpot();
    // Comes after m_interactable is set, since the purchase buttons take presses only with it.
    UpdateButtons(false);
    Receive("ShowTickets", &TicketController::ShowTickets);
    ShowTickets();
}

void TicketController::ShowTickets() {
    overlay->SetActive(true);
    // Holds the countdown back until OpeningAnimation has finished, so that it does not meddle
    // with the panels being reset here.
    m_enabledUpdate = false;
    for (Object* info : {&*watchAdText, &*nextFreeScratch}) {
        Tweens::Kill(*info);
        info->SetScale(0).SetActive(false);
    }
    ResetCountdownLabels();
    RestartRoutine(&TicketController::OpeningAnimation);
}

Routine TicketController::OpeningAnimation() {
    co_await NextFrame();
    ScratchabilityCheck();
    // The connection as the screen opens: offline, the countdown panel stays up and the buttons dim.
    m_showNoInternetConnection = !NetworkTools::IsOnline();
    // ConnectionStep reacts to changes alone, so a screen that opens offline has to start the
    // display itself.
    if (m_showNoInternetConnection) RestartRoutine(&TicketController::OfflineDisplay);
    co_await Seconds(0.3f);
    // Reads m_showNoInternetConnection, which must be set by now: offline the overlay goes but the
    // buttons stay dim.
    ShowMenuOverlay(false);
    ShowTicketInfoTexts();
    co_await Seconds(0.5f);
    m_enabledUpdate = true;
}

void TicketController::Update() {
    if (m_enabledUpdate && NetworkTools::IsReady()) CountdownStep();
    // Runs even while the countdown is held back, so a lost connection shows during the opening as
    // well.
    ConnectionStep();
}

// Buttons and the active ticket

void TicketController::UpdateButtons(bool showInfoTexts) {
    // The flag turns away a nested call made while the buttons are being changed.
    if (!m_enabledUpdateButtons) return;
    m_enabledUpdateButtons = false;
    const PlayerData& data = The::Data();
    for (int id = 0; id < 2; ++id) {
        // A held ticket shows the autoscratch button. Without one the royal offers a purchase at
        // once, while the lucky shows the advert button until ticketState reaches MAX_TICKET_STATE
        // and a purchase after that.
        const bool held = data.ticketReady[id] || data.ticketCount[id] > 0;
        buttonsAutoscratch[id]->SetInteractable(tickets[id]->CanScratch() && !m_activeTicket);
        buttonsPurchase[id]->SetInteractable(m_interactable && !m_activeTicket);
        // During an autoscratch the buttons lose their presses but keep their places; which of
        // them show is settled again after the swap.
        if (m_autoScratch) continue;
        buttonsAutoscratch[id]->Owner().SetActive(held);
        const bool buy = !held && (id == 1 || data.ticketState[0] >= FreeTurns::MAX_TICKET_STATE);
        buttonsPurchase[id]->Owner().SetActive(buy);
        if (id == 0) buttonWatchAd->Owner().SetActive(!held && !buy);
    }
    m_enabledUpdateButtons = true;
    if (showInfoTexts) ShowTicketInfoTexts();
}

void TicketController::ScratchabilityCheck() {
    // With a ticket in play scratching is not handed out again, or a grant arriving meanwhile
    // would open the other ticket.
    if (m_activeTicket) return UpdateButtons(true);
    const PlayerData& data = The::Data();
    // SetCanScratch also refreshes the buttons and the fade, so nothing more is needed here.
    for (int id = 0; id < 2; ++id) tickets[id]->SetCanScratch(data.ticketReady[id] || data.ticketCount[id] > 0);
}

void TicketController::SetActiveTicket(Ticket* ticket) {
    if (ticket) {
        // While one ticket is played the other cannot take its place; the same ticket may come
        // again, as it does at each new touch.
        if (m_activeTicket && m_activeTicket.Get() != ticket) return;
        m_activeTicket = *ticket;
        // The live foil shows only on the ticket being scratched.
        ticket->fixedScratchSurface->SetActive(false);
        // m_activeTicket is already set, so SetCanScratch dims the other ticket as well as closing
        // it.
        for (const Ref<Ticket>& other : tickets)
            if (other.Get() != ticket) other->SetCanScratch(false);
        UpdateButtons(false);
        return;
    }
    if (m_activeTicket) m_activeTicket->fixedScratchSurface->SetActive(true);
    // Cleared before ScratchabilityCheck, which would otherwise stop at refreshing the buttons and
    // leave both tickets closed.
    m_activeTicket = {};
    ScratchabilityCheck();
}

void TicketController::SetInteractable(bool interactable) {
    m_interactable = interactable;
    UpdateButtons(true);
}

void TicketController::ShowMenuOverlay(bool shown) {
    overlay->SetActive(shown);
    if (shown)
        SetButtonContents(ALPHA_TEXT_INACTIVE);
    else if (!m_showNoInternetConnection)
        SetButtonContents(ALPHA_TEXT_ACTIVE);
}

void TicketController::SetButtonContents(float alpha) {
    for (int id = 0; id < 2; ++id) {
        buttonsAutoscratch[id]->face->SetAlpha(alpha);
        buttonsPurchase[id]->face->SetAlpha(alpha);
    }
    buttonWatchAd->face->SetAlpha(alpha);
}

void TicketController::RefreshBadge(int id, bool afterAutoscratch) {
    // An autoscratch starts before its ticket is spent, so the badge runs ahead by one: with 3
    // held it shows 2. Once OnPrizeSettled has spent the ticket, the plain count is right again.
    ShowBadge(*spinBtnIconNotification[id],
              FreeTurns::Held(FreeTurns::Of(The::Data(), GetFeature()), id) - (afterAutoscratch ? 1 : 0));
}

// Scratching by itself

void TicketController::AutoScratch(int id) {
    if (!NetworkTools::IsOnline() || !tickets[id]->CanScratch() || m_activeTicket || m_autoScratch) return;
    ShowMenuOverlay(true);
    std::vector<Vec2> path = TicketDraw::AutoscratchPath(tickets[id]->scratchSurface->Size(), autoscratchOffset,
                                                         Random::Stream("prizes/looks"));
    m_interactable = false;
    // Set before the strokes begin: SurfaceScratched, ScratchingFinished and the scratch sound ask
    // for it to tell the machine from the finger.
    m_autoScratch = true;
    UpdateButtons(true);
    tickets[id]->ScratchingStarted();
    // Follows ScratchingStarted, which makes this the active ticket and so keeps it undimmed. With
    // scratching closed to the finger, the strokes of the path still go through, because Scratch
    // itself does not ask for it.
    tickets[id]->SetCanScratch(false);
    StartRoutine(&TicketController::AutoScratchPath, id, std::move(path));
    RefreshBadge(id, true);
    PlaySoundClick();
    Sound::Play(*this, "prizes/scratch_sequence");
    ChallengeHooks::AutoscratchTicket(id);
}

Routine TicketController::AutoScratchPath(int id, std::vector<Vec2> path) {
    Ticket& ticket = *tickets[id];
    // A path of 5 points makes 4 strokes. Each takes autoscratchSpeed whatever its length, so
    // longer ones move faster; halfway from (0, 0) to (100, 40) the brush is at (50, 20).
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        co_await Over(autoscratchSpeed, [&ticket, from, to](float t) { ticket.Scratch(from + (to - from) * t); });
    }
    // Ends the ticket even if a symbol is still partly covered, since HighlightWinningSymbols
    // takes off the rest of the foil.
    ticket.ScratchingFinished();
}

// Results

void TicketController::ShowResultAnimation(std::int64_t price, bool jackpot) {
    ShowMenuOverlay(true);
    // Showing and hiding the shadow share one routine handle, so a new run replaces the one
    // before.
    RestartRoutine(m_shadowRoutine, ShadowAnimation(true));
    // Zero is tested first, so a price of 0 means a loss whatever `jackpot` says.
    if (price == 0)
        dialog->OpenDialogLose();
    else if (jackpot)
        dialog->OpenDialogMegawin(price);
    else
        dialog->OpenDialogWin(price);
}

Routine TicketController::ShadowAnimation(bool shown) {
    if (shown) {
        shadow->SetAlpha(0).SetActive(true);
        co_await Seconds(0.01f);
        co_await TweenAlpha(*shadow, 1, 0.25f);
    } else {
        TweenAlpha(*shadow, 0, 0.25f);
        // The wait is as long as the fade, so the shadow is not switched off while it can still be
        // seen.
        co_await Seconds(0.25f);
        shadow->SetActive(false);
    }
}

void TicketController::OnPrizeSettled() {
    // The ticket is spent in the same save as its prize, so that neither outlasts a quit without the other.
    Ticket* ticket = m_activeTicket.Get();
    if (!ticket) return;
    PlayerData& data = The::Data();
    FreeTurns::UseTicket(data, ticket->id, NetworkTools::nowTicks);
    // Its face goes with it: the next turn gets a face of its own.
    data.ticketSaved[ticket->id] = false;
    // From this save until the swap draws again there is no kept face, so leaving the game in
    // between makes InitJackpot draw a new one.
    The::SaveData();
    if (ticket->id == 0 && data.ticketCount[0] < 1) {
        m_editCountdownTime = true;
        Invoke(1, [this] { m_editCountdownTime = false; });
    }
    RefreshBadge(ticket->id);
}

void TicketController::OnResultClosed() {
    RestartRoutine(m_shadowRoutine, ShadowAnimation(false));
    Ticket* ticket = m_activeTicket.Get();
    if (!ticket) return;
    const int id = ticket->id;
    // Just the id goes into the callback, which runs after the swap animation has brought the new
    // ticket in.
    ticket->SwapTicket([this, id] { SwapDone(id); });
}

void TicketController::SwapDone(int id) {
    // Cleared before the active ticket is released: UpdateButtons does not change which buttons
    // show while it is set.
    m_autoScratch = false;
    SetActiveTicket(nullptr);
    SetInteractable(true);
    StartRoutine(&TicketController::PunchBtn, id);
    // Gives back the switch that ScratchingStarted took away.
    SetSwitchInteractable(true);
    RefreshBadge(id);
}

Routine TicketController::PunchBtn(int id) {
    co_await Seconds(0.25f);
    for (const Ref<FacedButton>& button : {buttonsAutoscratch[id], buttonsPurchase[id]})
        if (IsShown(button)) TweenPunchScale(button->Owner(), Vec2(BTN_SPIN_PUNCH_SCALE), 0.25f, 0, 0);
    if (id == 0 && IsShown(buttonWatchAd))
        TweenPunchScale(buttonWatchAd->Owner(), Vec2(BTN_SPIN_PUNCH_SCALE), 0.25f, 0, 0);
    co_await Seconds(0.25f);
    // The overlay laid over the menu for the result goes half a second after the swap, once the
    // punch is over.
    ShowMenuOverlay(false);
}

// Grants

void TicketController::UpdateTicketCount(int id, int count, bool resetAds) {
    PlayerData& data = The::Data();
    // CountdownStep passes a count of 0, since its free ticket comes back through ticketReady; the
    // rest of the method then brings the screen up to date.
    FreeTurns::GrantTicket(data, id, count);
    if (id == 0 && resetAds) data.ticketState[0] = 0;
    The::SaveData();
    if (id == 0) {
        ResetCountdownLabels();
        ShowInfo(*nextFreeScratch, false);
    }
    StartRoutine(&TicketController::PunchBtn, id);
    // Opens the ticket for scratching if it now has a turn, and switches its buttons from purchase
    // to autoscratch.
    ScratchabilityCheck();
    RefreshBadge(id);
}

void TicketController::PurchaseTicket(int id) {
    if (!NetworkTools::IsOnline() || !IAPurchaser::paymentsInitialized || !IsShown(buttonsPurchase[id])) return;
    // PurchaseCooldown dims the face for a second, so a second press within that time is turned
    // away here.
    if (!ContentActive(*buttonsPurchase[id]) || m_activeTicket) return;
    if (ShopController* shop = Shop()) shop->OnPurchaseCompleted(IAPurchaser::productIdTicket[id]);
    PlaySoundClick();
    StartRoutine(&TicketController::PurchaseCooldown, id);
}

Routine TicketController::PurchaseCooldown(int id) {
    buttonsPurchase[id]->face->SetAlpha(ALPHA_TEXT_INACTIVE);
    co_await Seconds(1);
    // With the overlay up or the connection lost the face stays dim, and whichever of them caused
    // it lights the face again later.
    if (!overlay->IsActiveSelf() && !m_showNoInternetConnection) buttonsPurchase[id]->face->SetAlpha(ALPHA_TEXT_ACTIVE);
}

void TicketController::OnPurchaseCompletedTicket(std::string_view productId) {
    const int id = productId == IAPurchaser::productIdTicket[0]   ? 0
                   : productId == IAPurchaser::productIdTicket[1] ? 1
                                                                  : -1;
    // Purchases of other products are none of this screen's business.
    if (id < 0) return;
    // For a second the countdown may not grant, so that a free ticket does not arrive on top of
    // the one just bought.
    m_enabledAutomaticCountdown = false;
    Invoke(1, [this] { m_enabledAutomaticCountdown = true; });
    The::Data().payer = true;
    The::SaveData();
    UpdateTicketCount(id, 1, false);
    RestartRoutine(&TicketController::PlayParticles, id);
    if (id == 0) ShowInfo(*watchAdText, false);
}

void TicketController::SetJackpot(int id, int jackpotUpgrade) {
    tickets[id]->SetJackpot(jackpotUpgrade);
    ShowTotals();
}

// The lucky ticket's countdown and the connection

void TicketController::ResetCountdownLabels() {
    nextFreeScratchCountdown[0]->SetText("0");
    nextFreeScratchCountdown[1]->SetText("00");
    nextFreeScratchCountdown[2]->SetText("00");
}

void TicketController::SetNextFreeTicketLuckyTime() {
    if (!NetworkTools::IsOnline()) return;
    const std::int64_t now = NetworkTools::nowTicks, delay = FreeTurns::GetDelay(GetFeature(), 0);
    const PlayerData& data = The::Data();
    // Without a valid clock, or with a time smaller than the delay, no remaining time can be
    // worked out and the labels show zero.
    if (!NetworkTools::IsClockValid() || now - delay < 0) return ResetCountdownLabels();
    // The time left is last date + delay - now: a ticket used at 10:00 with a delay of 4 hours has
    // 2:30 left at 11:30. The division below drops the fraction, so its test holds from two full
    // hours on: 2:00 gives 2 > 1, while 1:59 gives 1 > 1 and fails.
    const std::int64_t left = data.ticketLastDate[0] - (now - delay);
    const std::array<std::string, 3> labels = SplitCountdown(Format::GetTime(data.ticketLastDate[0], now - delay),
                                                             left / Ticks::PER_HOUR > 1, m_editCountdownTime);
    for (int i = 0; i < 3; ++i) nextFreeScratchCountdown[i]->SetText(labels[i]);
}

void TicketController::CountdownStep() {
    // One of these buttons shows when no lucky ticket is held, the one case in which its countdown
    // matters.
    if (!IsShown(buttonWatchAd) && !IsShown(buttonsPurchase[0])) return;
    PlayerData& data = The::Data();
    const FreeTurns::Turns turns = FreeTurns::Of(data, GetFeature());
    if (FreeTurns::IsCountdownActive(turns, GetFeature(), 0, NetworkTools::nowTicks)) {
        m_timeBasicCounter -= Time::Delta();
        // The labels are renewed four times a second rather than at each frame.
        if (m_timeBasicCounter > 0) return;
        m_timeBasicCounter = 0.25f;
        if (!m_showNoInternetConnection) SetNextFreeTicketLuckyTime();
        return;
    }
    // A ticket in play puts the grant off; the step comes back to it at a later frame.
    if (!m_enabledAutomaticCountdown || data.ticketState[0] < 1 || m_activeTicket) return;
    // The wait is over with the screen open: the free ticket is back, and only it.
    if (!data.ticketReady[0]) {
        data.ticketReady[0] = true;
        The::SaveData();
    }
    // The ticket now counts as held, so both buttons checked at the top go away and the grant is
    // not repeated at the next frame.
    UpdateTicketCount(0, 0, false);
    RestartRoutine(&TicketController::PlayParticles, 0);
}

void TicketController::ConnectionStep() {
    m_internetConnectionDelayCounter -= Time::Delta();
    if (m_internetConnectionDelayCounter > 0) return;
    m_internetConnectionDelayCounter = 1;
    const bool online = NetworkTools::IsOnline();
    // The flag means offline, hence the negation: online with the flag unset is no change, and the
    // step ends here.
    if (online == !m_showNoInternetConnection) return;
    m_showNoInternetConnection = !online;
    RestartRoutine(&TicketController::OfflineDisplay);
    // Prices are fetched again once the connection is back.
    if (online) RestartRoutine(&TicketController::SetPriceLabels);
}

Routine TicketController::SetPriceLabels() {
    while (!IAPurchaser::paymentsInitialized) co_await Seconds(0.5f);
    for (int id = 0; id < 2; ++id) {
        buttonsPurchaseText[id]->SetText(Texts::ToUpper(Localize("buy")) + "\n" +
                                         IAPurchaser::GetPrice(IAPurchaser::productIdTicket[id]));
        buttonsPurchaseText[id]->Owner().SetAlpha(1);
    }
}

Routine TicketController::PlayParticles(int id) {
    co_await Seconds(0.25f);
    if (particles[id]) particles[id]->Play();
    Sound::Play(*this, "prizes/purchase");
}

Routine TicketController::OfflineDisplay() {
    Tweens::Kill(*nextFreeScratch);
    TweenScale(*nextFreeScratch, 0, DURATION_HIDE_INFO_TEXT).SetEase(Ease::InBack);
    co_await Seconds(DURATION_HIDE_INFO_TEXT);
    // The labels change while the panel is shrunk to nothing. Offline the call returns at once and
    // leaves the old time standing.
    SetNextFreeTicketLuckyTime();
    // Asked again because the connection may have changed during the wait above.
    const bool offline = !NetworkTools::IsOnline();
    if (offline || IsShown(buttonWatchAd) || IsShown(buttonsPurchase[0])) {
        // Offline the panel keeps the time it last showed.
        TweenScale(nextFreeScratch->SetActive(true), 1, DURATION_SHOW_INFO_TEXT).SetEase(Ease::OutBack);
    } else {
        nextFreeScratch->SetActive(false);
    }
    if (!overlay->IsActiveSelf())
        SetButtonContents(m_showNoInternetConnection ? ALPHA_TEXT_INACTIVE : ALPHA_TEXT_ACTIVE);
    if (!offline) ShowTicketInfoTexts();
}

void TicketController::ShowTicketInfoTexts() {
    // Restarting drops a run that is still waiting and would act on the buttons as they were
    // before.
    RestartRoutine(&TicketController::TicketInfoTexts);
}

Routine TicketController::TicketInfoTexts() {
    const bool ad = IsShown(buttonWatchAd), buy = IsShown(buttonsPurchase[0]);
    if (ad || buy) {
        // The labels under the lucky ticket follow its buttons once they have settled.
        co_await Seconds(0.5f);
        if (ad && !m_showNoInternetConnection) {
            ShowInfo(*watchAdText, true);
            co_await Seconds(0.35f);
        } else {
            ShowInfo(*watchAdText, false);
        }
    } else {
        ShowInfo(*watchAdText, false);
    }
    // Offline the countdown panel stays as the connection's display left it.
    if (m_showNoInternetConnection && !NetworkTools::IsOnline()) co_return;
    // The countdown needs a lucky button on show, a connection and a wait still running; otherwise
    // the panel is put away below.
    const bool countdown =
        (ad || buy) && !m_showNoInternetConnection &&
        FreeTurns::IsCountdownActive(FreeTurns::Of(The::Data(), GetFeature()), GetFeature(), 0, NetworkTools::nowTicks);
    if (countdown) SetNextFreeTicketLuckyTime();
    ShowInfo(*nextFreeScratch, countdown);
}

void TicketController::ShowInfo(Object& object, bool shown) {
    // An active panel with a scale above 0 counts as shown, so asking for the state it already has
    // does not replay the animation.
    if (shown == (object.IsActiveSelf() && object.Scale().x > 0)) return;
    Tweens::Kill(object);
    if (shown)
        TweenScale(object.SetActive(true), 1, DURATION_SHOW_INFO_TEXT).SetEase(Ease::OutBack);
    else
        TweenScale(object, 0, DURATION_HIDE_INFO_TEXT).SetEase(Ease::InBack).OnComplete(*this, [&object] {
            // Switched off after the shrinking, or the panel would vanish at once.
            object.SetActive(false);
        });
}

// Sounds and sizes

void TicketController::PlaySoundClick() {
    Sound::Play(*this, "ui/click");
}

void TicketController::PlaySoundTicketScratchSolo() {
    // An autoscratch has its own longer sound. For the finger the scratch sound plays at most once
    // in 0.25 s, however many strokes arrive.
    if (m_autoScratch || m_disabledTicketScratchSolo) return;
    m_disabledTicketScratchSolo = true;
    Invoke(0.25f, [this] { m_disabledTicketScratchSolo = false; });
    Sound::Play(*this, "prizes/scratch");
}

float TicketController::GetCanvasWidth() const {
    // SwapTicket measures from this width how far a ticket must travel to leave the screen.
    return GetCanvas().Owner().Size().x;
}

} // namespace Quorvel::Casino::Prizes
