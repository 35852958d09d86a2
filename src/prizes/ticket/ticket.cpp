/*
 * Takes one scratch ticket from its drawn face to its result and on to the next ticket.
 * CreateTicket decides the outcome and saves it before anything is scratched; DrawTicket shows
 * what the record holds. Strokes from the pointer or from the controller go through Scratch, and
 * SurfaceScratched counts the symbols uncovered. ScratchingFinished then sets m_resultPending,
 * which shuts out further strokes by pointer until DrawTicket clears it, and starts the routines
 * that light the winners and hand the prize to the menu. SwapTicket brings in the next face.
 */
#include "prizes/ticket/ticket.h"

#include "core/audio/sound.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "kit/faced_button.h"
#include "prizes/rules/jackpot_raise.h"
#include "prizes/rules/ticket_defs.h"
#include "prizes/shared/dialog_jackpot_raise.h"
#include "prizes/ticket/scratch_symbol.h"
#include "prizes/ticket/ticket_controller.h"
#include "prizes/ticket/ticket_mask_camera.h"

namespace Quorvel::Casino::Prizes {
namespace {

constexpr float MOVE_FOR_SOUND = 10;

} // namespace

void Ticket::Awake() {
    // The resting place that SwapTicket brings the ticket back to.
    m_origin = main->AnchoredPosition();
    Receive("PlayActivationParticles", &Ticket::PlayActivationParticles);
    auto& trigger = scratchSurface->Add<EventTrigger>();
    trigger.onDown.Connect(*this, [this](const PointerEvent& event) { OnPointerDown(event.position); });
    trigger.onBeginDrag.Connect(*this, [this](const PointerEvent& event) { OnPointerDrag(event.position); });
    trigger.onDrag.Connect(*this, [this](const PointerEvent& event) { OnPointerDrag(event.position); });
    trigger.onEndDrag.Connect(*this, [this](const PointerEvent&) { OnPointerUp(); });
    // A drag may end with both onEndDrag and onUp; the second call finds m_resultPending set and
    // does nothing.
    trigger.onUp.Connect(*this, [this](const PointerEvent&) { OnPointerUp(); });
}

void Ticket::Start() {
    m_jackpotUpgrade = JackpotRaise::StoredLevel(The::Data(), FreeTurns::Feature::Tickets, id);
    m_btnRaise->onClick.Connect(*this, &Ticket::BtnRaiseClick);
}

void Ticket::OnEnable() {
    symbolOverlay->SetAlpha(0);
    RestartRoutine(&Ticket::RunShine);
}

void Ticket::BtnRaiseClick() {
    // A raise ends in SetJackpot, which draws a new face, so the dialog must not open while a
    // ticket is being played or the panels are jumping.
    if (!menu->IsSwitchInteractable() || menu->ActiveTicket()) return;
    menu->PlaySoundClick();
    menu->dialogJackpotRaise->Show(id, m_jackpotUpgrade);
}

// The jackpot and the draw

void Ticket::InitJackpot() {
    int& stored = The::Data().ticketJackpotUpgrade[id];
    if (stored < 0) {
        stored = 0;
        The::SaveData();
    }
    // Must come before HasKeptFace, which checks the kept face against the m_jackpotUpgrade set
    // here.
    ShowJackpot(JackpotRaise::StoredLevel(The::Data(), FreeTurns::Feature::Tickets, id));
    // The face that waits for the next turn comes back as it was, however the screen or the game was left.
    if (HasKeptFace())
        DrawTicket();
    else
        CreateTicket();
}

// The face is drawn anew because the amounts on the old one belong to the former level.
// ShowJackpot has to run first: CreateTicket draws for the level it stores in m_jackpotUpgrade.
void Ticket::SetJackpot(int jackpotUpgrade) {
    The::Data().ticketJackpotUpgrade[id] = jackpotUpgrade;
    The::SaveData();
    ShowJackpot(jackpotUpgrade);
    CreateTicket();
}

void Ticket::ShowJackpot(int jackpotUpgrade) {
    // Set before the labels are filled, since GetJackpot and the prize range read it.
    m_jackpotUpgrade = jackpotUpgrade;
    m_jackpotValue->SetText(Format::GetMoney(GetJackpot()));
    if (m_legendJackpot) m_legendJackpot->SetText(Format::GetMoney(GetJackpot()));
    if (m_legendPrizes) {
        const auto [low, high] = TicketDefs::PrizeRange(id, m_jackpotUpgrade);
        m_legendPrizes->SetText(Format::GetMoney(low) + " – " + Format::GetMoney(high));
    }
    const bool canRaise = m_jackpotUpgrade < TicketDefs::TOTAL_JACKPOT_UPGRADES;
    m_btnRaise->SetInteractable(canRaise);
    m_btnRaise->Owner().SetAlpha(canRaise ? 1 : 0.5f);
}

// The flag is set by CreateTicket and cleared when the prize is settled. A saved face that does
// not fit this kind and level is refused as well, and InitJackpot then draws a new one.
bool Ticket::HasKeptFace() const {
    const PlayerData& data = The::Data();
    if (!data.ticketSaved[id]) return false;
    const TicketDraw::Face face{data.ticketWinningSymbol[id], data.ticketSymbolIndices[id],
                                data.ticketSymbolValues[id]};
    return TicketDraw::IsWellFormed(face, id, m_jackpotUpgrade);
}

int Ticket::GetChips(int i) const {
    return TicketDefs::GetChips(id, i, m_jackpotUpgrade);
}

int Ticket::GetJackpot() const {
    return TicketDefs::GetJackpot(id, m_jackpotUpgrade);
}

// Decides the outcome and saves it before the player sees it, so leaving the screen cannot change
// the result. DrawTicket works from the record alone, which makes a new face and a kept one take
// the same path.
void Ticket::CreateTicket() {
    PlayerData& data = The::Data();
    const TicketDraw::Face face =
        TicketDraw::CreateTicket(id, m_jackpotUpgrade, winProbability, Random::Stream("prizes"));
    data.ticketWinningSymbol[id] = face.winningSymbol;
    data.ticketSymbolIndices[id] = face.indices;
    data.ticketSymbolValues[id] = face.values;
    data.ticketSaved[id] = true;
    The::SaveData();
    DrawTicket();
}

// Besides showing the face, it puts back the count and flags that SurfaceScratched and
// ScratchingFinished work with; DrawSymbol gives each symbol a fresh cover to match the cleared
// mask.
void Ticket::DrawTicket() {
    const PlayerData& data = The::Data();
    for (int i = 0; i < TicketDraw::SLOTS; ++i) {
        symbols[i]->DrawSymbol(data.ticketSymbolIndices[id][i], data.ticketSymbolValues[id][i]);
        symbols[i]->Owner().SetAlpha(1);
    }
    m_ticketScratched = false;
    m_scratchedSymbols = 0;
    // A new ticket waits for its own first touch.
    m_resultPending = false;
    ticketMaskCamera->Clear();
}

// Scratching

Vec2 Ticket::ToScratch(Vec2 world) const {
    // ToLocal measures from the middle, so half the size moves the origin to the corner: on a
    // surface of 800 by 400 the middle (0, 0) becomes (400, 200).
    return scratchSurface->ToLocal(world) + scratchSurface->Size() / 2.f;
}

void Ticket::OnPointerDown(Vec2 world) {
    if (!NetworkTools::IsOnline() || !m_canScratch) return;
    ScratchingStarted();
    // Scratching at the point of touch lets a tap without a drag take off foil too.
    OnPointerDrag(world);
}

void Ticket::OnPointerDrag(Vec2 world) {
    if (!NetworkTools::IsOnline() || !m_canScratch || m_resultPending) return;
    const Vec2 position = ToScratch(world), size = scratchSurface->Size();
    // Points on or beyond the edge are dropped, though the drag itself goes on and scratches again
    // once it comes back in.
    if (position.x > 0 && position.x < size.x && position.y > 0 && position.y < size.y) Scratch(position);
}

// Lifting the pointer from a half-scratched ticket ends nothing: it stays the active ticket and
// goes on at the next touch.
void Ticket::OnPointerUp() {
    if (m_canScratch && m_ticketScratched && !m_resultPending) ScratchingFinished();
}

void Ticket::ScratchingStarted() {
    // A touch while the result is under way changes nothing.
    if (m_resultPending) return;
    ticketMaskCamera->ScratchStarted();
    StopRoutine(&Ticket::HighlightWinningSymbols);
    menu->SetActiveTicket(this);
    menu->SetSwitchInteractable(false);
}

void Ticket::Scratch(Vec2 position) {
    ticketMaskCamera->Scratch(*this, position);
    // The sound needs a step of more than MOVE_FOR_SOUND on one axis since the last point: from
    // (100, 50) to (105, 58) is silent, to (111, 50) is heard. The last point moves on even after
    // a silent step, so a slow stroke can stay silent.
    if (std::abs(position.x - m_lastPos.x) > MOVE_FOR_SOUND || std::abs(position.y - m_lastPos.y) > MOVE_FOR_SOUND)
        menu->PlaySoundTicketScratchSolo();
    m_lastPos = position;
    // While the machine scratches, m_canScratch is false, so the result waits for the end of the
    // path and AutoScratchPath asks for it.
    if (m_canScratch && m_ticketScratched && !m_resultPending) ScratchingFinished();
}

void Ticket::SurfaceScratched(const Rect& brush) {
    if (m_ticketScratched) return;
    // The symbols measure from the middle of the surface.
    const Vec2 half = scratchSurface->Size() / 2.f;
    const Rect centred{brush.min - half, brush.max - half};
    // The callback runs at the stroke that uncovers a symbol, so going over the same place again
    // does not raise the count.
    for (const Ref<ScratchSymbol>& symbol : symbols) symbol->TicketScratched(centred, [this] { ++m_scratchedSymbols; });
    if (m_scratchedSymbols < TicketDraw::SLOTS) return;
    m_ticketScratched = true;
    // Takes the purchase buttons out of use until the controller's SwapDone gives them back.
    menu->SetInteractable(false);
    if (m_canScratch && !m_resultPending && !menu->IsAutoscratch()) ScratchingFinished();
}

// Strokes, a lifted pointer and the end of an autoscratch can all lead here. Setting
// m_resultPending before anything else makes the first of them the one that counts, so a ticket
// gives one result.
void Ticket::ScratchingFinished() {
    if (m_resultPending) return;
    m_resultPending = true;
    The::Data().ticketFirstScratchFlag[id] = true;
    The::SaveData();
    // An autoscratched ticket is reported by AutoScratch through a hook of its own.
    if (!menu->IsAutoscratch()) ChallengeHooks::ScratchTicket(id);
    RestartRoutine(&Ticket::HighlightWinningSymbols);
    menu->ShowMenuOverlay(true);
}

void Ticket::ScratchComplete(Vec2 position) {
    ticketMaskCamera->ScratchComplete(*this, position);
}

Routine Ticket::HighlightWinningSymbols() {
    // 1. The rest of the foil comes off, and after a pause the ticket takes no more scratching. A losing ticket says
    // so.
    DestroyCopies();
    ScratchComplete(scratchSurface->Size() / 2.f);
    co_await Seconds(resultDelay);
    // During the pause m_resultPending has already kept the pointer off; this also brings the
    // buttons and the fade up to date.
    SetCanScratch(false);
    const PlayerData& data = The::Data();
    const int winning = data.ticketWinningSymbol[id];
    if (winning < 0) {
        // A price of 0 is what makes the menu open the losing dialog.
        menu->ShowResultAnimation(0, false);
        co_return;
    }
    // 2. Each winning symbol is lit in turn; with the last of them the ticket darkens, so that only the copies of the
    //    winners shine, and the result follows.
    for (std::size_t slot = 0; slot < symbols.size(); ++slot) {
        const ScratchSymbol& symbol = *symbols[slot];
        if (symbol.Index() != winning) continue;
        // A copy of the winner is laid over the darkened ticket, in the very place of the symbol.
        Object& copy = Instantiate(*main, symbolTemplate);
        copy.SetWorldPosition(symbol.Owner().WorldPosition()).SetScale(1);
        // Copies stack directly above the darkening in the order they are made: with the overlay
        // at 5 they take 6, 7 and 8.
        copy.SetSiblingIndex(symbolOverlay->SiblingIndex() + 1 + int(m_copies.size()));
        copy.Add<Image>(sprItemBg).SetBlocksInput(false);
        ScratchSymbol& lit = copy.Get<ScratchSymbol>();
        // Gives the copy its kind and amount, which FinishResult later reads back from the first
        // copy.
        lit.DrawSymbol(winning, data.ticketSymbolValues[id][slot]);
        m_copies.push_back(copy);
        if (std::ssize(m_copies) < TicketDraw::WINNING_SYMBOL_COUNT) {
            lit.HighlightSymbol();
            continue;
        }
        StopRoutine(&Ticket::RunShine);
        symbolOverlay->SetActive(true);
        TweenAlpha(*symbolOverlay, 1, 0.25f);
        Invoke(1, [this] { PlayActivationParticles(); });
        co_await Seconds(0.1f);
        lit.HighlightSymbol();
        co_await Seconds(0.85f);
        // The shine makes a pass at once on restarting, and FinishResult begins by waiting
        // shineSpeed for that pass to end.
        StartRoutine(&Ticket::RunShine);
        StartRoutine(&Ticket::FinishResult);
    }
}

Routine Ticket::FinishResult() {
    co_await Seconds(shineSpeed);
    // With the defaults the dialog comes 0.6 + 0.3 + 0.5 = 1.4 s after this routine starts.
    co_await Seconds(resultScaleSpeed + resultDelay);
    if (m_copies.empty()) co_return;
    const ScratchSymbol& first = m_copies.front()->Get<ScratchSymbol>();
    // The prize is the amount on the first copy, not the sum over the winners. It is read here
    // because DestroyCopies below takes the copy away.
    const std::int64_t value = first.Value();
    const bool jackpot = first.Index() == TicketDefs::ID_JACKPOT;
    const int winning = first.Index();
    menu->ShowResultAnimation(value, jackpot);
    TweenAlpha(*symbolOverlay, 0, 0.25f);
    DestroyCopies();
    // The copies go with the darkening, and the winners on the ticket itself stay marked while the dialog shows.
    for (const Ref<ScratchSymbol>& symbol : symbols)
        if (symbol->Index() == winning) symbol->MarkWon();
    if (jackpot) ChallengeHooks::WinJackpotInTicket(id);
}

void Ticket::DestroyCopies() {
    for (const Ref<Object>& copy : m_copies)
        if (copy) copy->Destroy();
    // The size of the list gives the next copy its place and tells when the last winner is
    // reached, so it must start from empty.
    m_copies.clear();
}

void Ticket::PlayActivationParticles() {
    Sound::Play(*this, "prizes/reveal");
}

// The fade and the buttons both depend on the menu's active ticket, so a caller that changes the
// active ticket must do so before calling this.
void Ticket::SetCanScratch(bool canScratch) {
    m_canScratch = canScratch;
    SetFade();
    menu->UpdateButtons(true);
}

void Ticket::SetFade() {
    Ticket* active = menu->ActiveTicket();
    overlay->SetActive(true);
    if (!active || active == this) {
        TweenAlpha(*overlay, 0, 0.25f);
    } else {
        TweenAlpha(*overlay, 0.4f, 0.25f);
    }
}

Routine Ticket::RunShine() {
    const float width = main->Size().x, shineWidth = shine->Size().x;
    for (;;) {
        Ticket* active = menu->ActiveTicket();
        if (!active || active == this) {
            // The shine starts and ends just outside the ticket: with a width of 1000 and a shine
            // of 200 it runs from -600 to 600. The loop has no end of its own and is stopped from
            // outside.
            shine->SetAnchoredPosition({-(width + shineWidth) / 2.f, 0});
            TweenAnchoredMoveX(*shine, (width + shineWidth) / 2.f, shineSpeed).SetEase(Ease::Linear);
        }
        co_await Seconds(shineSpeed + shineDelay);
    }
}

// The swap

void Ticket::SwapTicket(AnimationDone done) {
    // The spent ticket spins off the screen; a new one is drawn while out of sight, comes back face down and turns
    // over in its place. `done` is called once its face shows.
    const float canvasWidth = menu->GetCanvasWidth(), ticketWidth = main->Size().x;
    // A swapDirection of -1 sends the ticket out to the left and brings it back from there; 1 uses
    // the right side.
    const float dir = float(swapDirection);
    Invoke(0.5f, [this] { Sound::Play(*this, "prizes/ticket_out"); });
    const float angle = float(Random::Stream("prizes/looks").Range(-maxRotationAngle, maxRotationAngle));
    TweenRotation(*main, angle, swapSpeed).SetEase(Ease::Linear).SetDelay(0.5f);
    // On a canvas 3840 wide a ticket of 1000 goes to 1920 + 1250 = 3170 from the middle, far
    // enough for its tilted corners to leave the screen too.
    TweenAnchoredMove(*main, {(canvasWidth * 0.5f + ticketWidth * 1.25f) * dir, 0}, swapSpeed)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete(*this, [this, dir, canvasWidth, done = std::move(done)]() mutable {
            back->SetActive(true);
            main->SetRotation(0);
            // Drawn while the back covers the face and the ticket is out of sight, so the change
            // of symbols is not seen.
            CreateTicket();
            Sound::Play(*this, "prizes/ticket_in");
            // The way back has two equal legs: to the canvas edge first, then home while the
            // ticket turns over.
            TweenAnchoredMove(*main, {canvasWidth * 0.5f * dir, m_origin.y}, swapSpeed * 0.5f)
                .SetEase(Ease::Linear)
                .OnComplete(*this, [this, done = std::move(done)]() mutable {
                    TweenAnchoredMove(*main, m_origin, swapSpeed * 0.5f).SetEase(Ease::Linear);
                    TweenFlip(*main, {0, 90}, rotationSpeed)
                        .SetEase(Ease::Linear)
                        .OnComplete(*this, [this, done = std::move(done)] {
                            // At 90 degrees the ticket stands edge on, so the back can vanish
                            // unnoticed before the second half of the turn shows the face.
                            back->SetActive(false);
                            TweenFlip(*main, {0, 0}, rotationSpeed).SetEase(Ease::Linear);
                            // Called as the second half of the turn begins, not when it ends.
                            done();
                        });
                });
        });
}

} // namespace Quorvel::Casino::Prizes
