/*
 * Stages one hint per turn by switching the sorting override of canvases that were ordered
 * beforehand. `ShowHint` darkens the table and lifts the button to press, `ChangeBtn` moves on
 * once the bet picker opens, and `HideHint` fades the shade and then lets `LowerAll` put
 * everything back. `m_target` is both the control the pointer follows and the sign that a hint is
 * up.
 */
#include "poker/table/tutorial/poker_tutorial.h"

#include "core/util/format.h"
#include "engine/tween/tween.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/dialogs/hint.h"
#include "poker/seats/rankings/hand_rankings_script.h"

namespace Quorvel::Casino::Poker {

using PokerDefs::State;

void PokerTutorial::Init(bool running) {
    m_holdsPlayer = running;
}

void PokerTutorial::ShowHint(State state) {
    PressedOverlay();
    if (m_dialogs->IsEmojiListActive()) m_dialogs->HideEmojiList();
    m_shadow->SetActive(true);
    TweenAlpha(*m_shadow, 1, DURATION_SHOW_HINT / 2);

    // The script calls before the flop and checks on the turn, which share one button; the flop
    // and the river both begin with the raise button.
    Canvas& button = state == State::PreFlop || state == State::Turn ? *m_btnCheckCall : *m_btnRaiseBetConfirm;
    button.SetOverrideSorting(true);
    for (const auto& subject : m_subjects) subject->SetOverrideSorting(true);
    LiftHandRankings(state != State::PreFlop);
    PointAt(&button.Owner());
    ShowHintDialog(state);
}

void PokerTutorial::ShowHintDialog(State state) {
    const auto show = [this](const std::string& text, const std::string& text2, Sprite icon, int iconPos) {
        m_hint->ShowHint(DURATION_SHOW_HINT, text, text2, icon, iconPos);
    };
    switch (state) {
    case State::PreFlop: return show(Localize("poker_tutorial_call"), "", "poker/table/hint_call", 0);
    case State::Flop: return show(Localize("poker_tutorial_raise"), "", "poker/table/hint_raise", 0);
    case State::Turn:
        return show(Localize("poker_tutorial_check1"), Localize("poker_tutorial_check2"), "poker/table/hint_check", 1);
    default: return show(Localize("poker_tutorial_all_in"), "", {}, 0);
    }
}

void PokerTutorial::ChangeBtn() {
    // Without a target no hint is up, and the picker must work as usual.
    if (!m_target) return;
    const bool allIn = GetState(Record()) == State::River;
    m_hint->HideHint(DURATION_HIDE_HINT);
    LiftHandRankings(false);
    m_betListLayer->SetOverrideSorting(true);
    m_betList->Overlay().SetBlocksInput(false);
    // All-in can be pressed on the river only; on the flop it is disabled, which leaves the
    // confirmation as the way on.
    m_betList->AllInButton().SetInteractable(allIn);
    m_btnRaiseBetConfirm->SetOverrideSorting(!allIn);
    PointAt(allIn ? &m_betList->AllInButton() : &m_btnRaiseBetConfirm->Owner());
}

void PokerTutorial::HideHint(State state) {
    // The river is the last lesson, so the player is free to leave from here on.
    if (state == State::River) m_holdsPlayer = false;
    PressedOverlay();
    PointAt(nullptr);
    m_hint->HideHint(DURATION_HIDE_HINT);
    // The parts are lowered only once the shade has faded, or they would drop into the dark while
    // it is still visible.
    TweenAlpha(*m_shadow, 0, DURATION_HIDE_HINT).OnComplete(*this, [this] { LowerAll(); });
}

// Also undoes what `ChangeBtn` did to the picker, so that its overlay and all-in button work in
// later hands.
void PokerTutorial::LowerAll() {
    m_shadow->SetActive(false);
    for (Canvas* layer : {m_btnCheckCall.Get(), m_btnRaiseBetConfirm.Get(), m_betListLayer.Get()})
        layer->SetOverrideSorting(false);
    for (const auto& subject : m_subjects) subject->SetOverrideSorting(false);
    LiftHandRankings(false);
    m_betList->Overlay().SetBlocksInput(true);
    m_betList->AllInButton().SetInteractable(true);
}

void PokerTutorial::PressedOverlay() {
    if (m_handRankings->IsHandRankingsShown()) m_handRankings->PressedHandRankingsOverlay();
}

void PokerTutorial::LiftHandRankings(bool lifted) {
    m_btnHandRankings->SetOverrideSorting(lifted);
    m_handRankingsLayer->SetOverrideSorting(lifted);
}

// A fade still running is stopped first, then the frame waits 0.25 s and takes another 0.25 s to
// appear. Null hides it at once.
void PokerTutorial::PointAt(Object* control) {
    m_target = control;
    Tweens::Kill(*m_pointer);
    m_pointer->SetAlpha(0);
    if (control) TweenAlpha(*m_pointer, 1, DURATION_SHOW_HINT).SetDelay(DURATION_SHOW_HINT);
}

// Follows the control every frame, so the frame stays on it while it moves or changes size.
void PokerTutorial::LateUpdate() {
    if (m_target) m_pointer->SetWorldPosition(m_target->WorldRect().Center()).SetSize(m_target->Size());
}

} // namespace Quorvel::Casino::Poker
