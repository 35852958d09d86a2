/*
 * Drives the Spin and Stop buttons of a strategy run and the autospin that a long press on Spin
 * offers. Update times the press and opens the menu, a chosen item goes through SetAutospin, which
 * sets the count, the overlay and the button contents, and CountSpin then takes one off for each
 * round that starts. Two flags must be kept apart: activeAutospin says that autospin still has
 * spins to count, while activeAutospinRunning is what SaveAutospinParam writes to the player's
 * record. CountSpin leaves the second one set when the count runs out, and AfterAutospin clears
 * it.
 */
#include "roulette_strategies/run/run_controls.h"

#include "core/audio/sound.h"
#include "core/records/roulette_player_data.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "kit/faced_button.h"
#include "roulette/menu/menu_controller.h"
#include "roulette/roulette_controller.h"
#include "roulette/round_part.h"
#include "roulette/wheel/quick_spin_script.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/run_panel.h"
#include "roulette_strategies/run/strategies_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using Roulette::Record;

namespace {

// Seconds that Spin must be held before the menu opens.
constexpr float DURATION_AUTOSPIN_MENU_DELAY = 0.1f;
// Counted from the opening of the menu. A finger lifted later than this takes the pressed look off
// Spin.
constexpr float DURATION_RELEASED_BTN_SPIN = 0.3f;
constexpr float DURATION_SHOW_AUTOSPIN_MENU = 0.25f;
constexpr float DURATION_HIDE_AUTOSPIN_MENU = 0.1f;
constexpr float DURATION_CHANGE_BTNS_SPIN_AND_STOP = 0.15f;
// The first entry is not multiplied: AutospinCounts takes the rounds as they are there.
constexpr std::array<float, 4> AUTOSPIN_FRACTIONS{1, 0.75f, 0.5f, 0.25f};
/// The local x of the left, the centre and the right slot of the Spin and Stop buttons' contents.
constexpr std::array<float, 3> CONTENT_SLOT_X{-70, 0, 70};

} // namespace

// Rounds each share to the nearest whole number, halves upwards. For 10 rounds the shares 7.5, 5
// and 2.5 give 10, 8, 5 and 3.
std::array<int, 4> AutospinCounts(int rounds) {
    std::array<int, 4> counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = k == 0 ? rounds : int(std::floor(float(rounds) * AUTOSPIN_FRACTIONS[k] + 0.5f));
    // The formula would give 5, 4, 3 and 1 here. Five is also the smallest number of rounds for
    // which OffersAutospin allows the menu.
    if (rounds == 5) counts = {5, 4, 3, 2};
    return counts;
}

void RunControls::Awake() {
    strategyOverlay->SetActive(false);
    autospinMenu->SetActive(false);
    // The run's quick-spin buttons stand on the table's as they move each frame, and the moment the screen changes
    // shape.
    Screen::LayOut(*this, [this] {
        // The layout callback can come while the controls are off or hidden, and then there is
        // nothing to line up.
        if (IsEnabled() && Owner().IsActiveInHierarchy()) UpdateQuickSpinBtns();
    });
}

// The release that ends a long press may arrive as a click too. The flag eats that one click and
// is cleared by it, so the next press spins.
void RunControls::PressedBtnSpin() {
    if (std::exchange(m_swallowSpinClick, false)) return;
    autospinMenuDelayCounter = 0;
    game->PressedSpinStrategy();
}

void RunControls::Dim(bool dimmed) {
    btnSpin->face->SetAlpha(dimmed ? 0.4f : 1);
    btnStop->face->SetAlpha(dimmed ? 0.4f : 1);
}

// Must be called once for each round. With 3 spins chosen, the calls leave 2, 1 and 0 on the
// button, and the third ends autospin.
void RunControls::CountSpin() {
    if (!activeAutospin) return;
    // Choosing an item only arms this flag. Autospin is saved as running from its first spin, not
    // from the choice.
    if (std::exchange(activeAutospinAnalytics, false)) {
        activeAutospinRunning = true;
        SaveAutospinParam();
    }
    // A paused run that spins on by itself counts as running again.
    if (std::exchange(pausedAutospin, false) && (!activeAutospinRunning || Record().strategyAutospinActive)) {
        // Pause has cleared the running flag and saved that, so it has to be set and saved again.
        // The pause is over after this test whichever way it turns out.
        activeAutospinRunning = true;
        SaveAutospinParam();
    }
    // Only activeAutospin ends here. The running flag stays set through this last round, and
    // afterAutospinFlag leaves it to AfterAutospin to clear and save it.
    if (--autospinActualValue <= 0) {
        activeAutospin = false;
        afterAutospinFlag = true;
        DeactivateBtnStopOverlay();
    }
    btnSpinContentAutospinValue->SetText(std::to_string(std::max(autospinActualValue, 0)));
}

// Does nothing unless CountSpin has used up the last spin since the previous call, so it can be
// called after any round.
void RunControls::AfterAutospin() {
    if (!std::exchange(afterAutospinFlag, false)) return;
    activeAutospinRunning = false;
    SaveAutospinParam();
}

// The first call handles an autospin that ran out in the last round. The second line handles one
// that still had spins left when the run ended.
void RunControls::EndOfRun() {
    AfterAutospin();
    if (std::exchange(activeAutospin, false)) DeactivateBtnStopOverlay();
}

void RunControls::ResetForMenu() {
    // The exchange clears the flag before the save, which matters because SaveAutospinParam writes
    // the flag's current value. It also spares a save when nothing was running.
    if (std::exchange(activeAutospinRunning, false)) SaveAutospinParam();
    pausedAutospin = false;
}

// Leaves activeAutospin and the spins left untouched, so the count goes on from the same number
// when CountSpin next runs.
void RunControls::Pause() {
    game->TempInactivateFastEvaluation();
    if (std::exchange(activeAutospinRunning, false)) SaveAutospinParam();
    pausedAutospin = true;
}

// Still true while the menu shrinks away, since HideAutospinMenu deactivates the object only when
// its scale tween completes.
bool RunControls::IsMenuOpen() const {
    return autospinMenu->IsActiveSelf();
}

void RunControls::ShowOverlays(bool shown) {
    strategyOverlayFull->SetActive(shown);
    strategyOverlayDark->SetActive(shown);
}

// Sequence strategies have no autospin, and a run with 4 rounds or fewer left does not offer it
// either.
bool RunControls::OffersAutospin() const {
    const RoulettePlayerData& record = Record();
    return !IsSequenceStrategy(record.selectedStrategy) && record.selectedStrategyActualRoundsCount > 4;
}

void RunControls::InitBtnsSpinAndStop() {
    activeAutospin = afterAutospinFlag = false;
    btnSpin->face->SetAlpha(1);
    btnStop->face->SetAlpha(1);
    // Autospin's contents wait in the left slot; the run's own stand in the centre.
    for (Object* content : {btnSpinContentSpin.Get(), btnSpinContentSpinHoldForAuto.Get(), btnSpinContentAutospin.Get(),
                            btnStopContentStopStrategy.Get(), btnStopContentStopAutospin.Get()})
        Tweens::Kill(*content);
    // Exactly one of the two Spin captions is active, depending on whether a long press would
    // offer anything.
    const bool hold = OffersAutospin();
    btnSpinContentSpin->SetActive(!hold).SetAlpha(hold ? 0 : 1).SetLocalX(CONTENT_SLOT_X[1]);
    btnSpinContentSpinHoldForAuto->SetActive(hold).SetAlpha(hold ? 1 : 0).SetLocalX(CONTENT_SLOT_X[1]);
    btnSpinContentAutospin->SetActive(false).SetAlpha(0).SetLocalX(CONTENT_SLOT_X[0]);
    btnStopContentStopStrategy->SetActive(true).SetAlpha(1).SetLocalX(CONTENT_SLOT_X[1]);
    btnStopContentStopAutospin->SetActive(false).SetAlpha(0).SetLocalX(CONTENT_SLOT_X[0]);
    autospinMenu->SetActive(false).SetAlpha(0).SetScale(0);
    autospinReleasedBtnSpinCounter = 0;
    btnSpin->keepsPressedLook = false;
    // The Stop-autospin content is inactive by now, so this call only takes the overlay down and
    // leaves that content's alpha at 0.
    DeactivateBtnStopOverlay();
}

void RunControls::SetBtnsSpinAndStop() {
    // A sequence run has no autospin: its buttons never change.
    if (IsSequenceStrategy(Record().selectedStrategy)) return;
    // Autospin's contents come in from the left while the run's leave to the right, and go back the same way.
    const auto show = [](Object& content, bool shown, int slot) {
        // A content already in its final state is left alone, so calling this again does not
        // restart the slide.
        const float x = CONTENT_SLOT_X[std::size_t(slot)];
        if (shown == content.IsActiveSelf() && content.Alpha() == (shown ? 1 : 0) && content.LocalPosition().x == x)
            return;
        Tweens::Kill(content);
        // A hidden content that stays hidden is put in its slot without a tween, ready to come in
        // from the correct side next time.
        if (!shown && !content.IsActiveSelf()) return void(content.SetAlpha(0).SetLocalX(x));
        // Has to be active before the tweens start, or the slide would not be seen. One that
        // leaves stays active until its fade completes.
        if (shown) content.SetActive(true);
        TweenLocalMoveX(content, x, DURATION_CHANGE_BTNS_SPIN_AND_STOP);
        TweenAlpha(content, shown ? 1 : 0, DURATION_CHANGE_BTNS_SPIN_AND_STOP).OnComplete(content, [&content, shown] {
            content.SetActive(shown);
        });
    };
    const bool hold = OffersAutospin();
    // With autospin on, the run's contents go to slot 2 (x 70) and autospin's to slot 1 (x 0).
    // With it off, they go to slots 1 and 0 (x 0 and -70).
    const int runs = activeAutospin ? 2 : 1, autospin = activeAutospin ? 1 : 0;
    show(*btnSpinContentSpin, !activeAutospin && !hold, runs);
    show(*btnSpinContentSpinHoldForAuto, !activeAutospin && hold, runs);
    show(*btnSpinContentAutospin, activeAutospin, autospin);
    show(*btnStopContentStopStrategy, !activeAutospin, runs);
    show(*btnStopContentStopAutospin, activeAutospin, autospin);
}

// Does nothing without autospin, so SetAutospin has to set activeAutospin before calling it.
void RunControls::ActivateBtnStopOverlay() {
    if (!activeAutospin) return;
    strategyOverlay->SetActive(true);
    btnStopContentStopAutospin->SetAlpha(1);
}

void RunControls::DeactivateBtnStopOverlay() {
    strategyOverlay->SetActive(false);
    // Dims only a content that is showing. A hidden one keeps its alpha of 0, which
    // SetBtnsSpinAndStop compares against.
    if (btnStopContentStopAutospin->IsActiveSelf()) btnStopContentStopAutospin->SetAlpha(0.4f);
}

void RunControls::Update() {
    UpdateQuickSpinBtns();
    if (autospinReleasedBtnSpinCounter > 0)
        autospinReleasedBtnSpinCounter = std::max(0.f, autospinReleasedBtnSpinCounter - Time::Delta());
    // The overlay that comes with the menu takes the finger off the button: the hold ends when the finger lifts.
    const bool held = btnSpin->IsHeld() || (m_spinHeld && Input::IsTouching());
    // Acts on the one frame in which the hold ends. The release counter has already been lowered
    // for this frame.
    if (std::exchange(m_spinHeld, held) && !held) SetBtnSpinBgPressedInactive();
    // Holding Spin offers autospin.
    if (btnSpin->IsHeld() && !activeAutospin && OffersAutospin() && !strategies->IsPlacingChips() &&
        !strategies->IsHolding() && Record().strategyActive && !autospinMenu->IsActiveSelf()) {
        // Zero means that no hold is being timed. The counter starts and is lowered in the same
        // frame, so at 60 frames a second it runs out in the seventh frame of the hold.
        if (autospinMenuDelayCounter <= 0) autospinMenuDelayCounter = DURATION_AUTOSPIN_MENU_DELAY + 1e-4f;
        if ((autospinMenuDelayCounter -= Time::Delta()) <= 0) {
            autospinMenuDelayCounter = 0;
            autospinReleasedBtnSpinCounter = DURATION_RELEASED_BTN_SPIN;
            btnSpin->keepsPressedLook = true;
            // Set before the finger lifts, so that the click from this very press is already
            // swallowed.
            m_swallowSpinClick = true;
            ShowAutospinMenu();
        }
    } else if (!btnSpin->IsHeld()) {
        autospinMenuDelayCounter = 0;
        // Clears the flag when the press ended without a click, which would otherwise cost the
        // player the next one. It waits for the finger to lift, because the button stops being
        // held as soon as the overlay covers it.
        if (!Input::IsTouching()) m_swallowSpinClick = false;
    }
}

// Within the 0.3 seconds after the menu opens the look is kept, and HideAutospinMenu takes it off
// instead.
void RunControls::SetBtnSpinBgPressedInactive() {
    if (autospinReleasedBtnSpinCounter <= 0) btnSpin->keepsPressedLook = false;
}

// Copies visibility, alpha and position from the table's switch, and the tones from the player's
// record, so the pair holds no state of its own.
void RunControls::UpdateQuickSpinBtns() {
    const Object& main = *mainQuickSpin->content;
    const bool shown = strategies->HasSpun() && main.IsActiveInHierarchy();
    if (strategyQuickSpin->IsActiveSelf() != shown) strategyQuickSpin->SetActive(shown);
    if (!shown) return;
    strategyQuickSpin->SetAlpha(main.Alpha());
    const bool quick = Record().quickSpin;
    for (const auto& [own, table] : {std::pair{strategyQuickSpinBtnNormal.Get(), mainQuickSpin->btnNormal.Get()},
                                     std::pair{strategyQuickSpinBtnFast.Get(), mainQuickSpin->btnFast.Get()}}) {
        const Vec2 at = table->Owner().WorldPosition();
        if (own->Owner().WorldPosition() != at) own->Owner().SetWorldPosition(at);
        // Gold marks the chosen speed. With quick spin on, the fast button compares true with true
        // and is gold, while the normal one compares false with true and is violet.
        own->SetTone((own == strategyQuickSpinBtnFast.Get()) == quick ? Tone::Gold : Tone::Violet);
    }
}

// Goes through the table's own switch. The tones here follow once the record's quickSpin has
// changed.
void RunControls::PressedQuickSpin(bool quick) {
    quick ? mainQuickSpin->PressedBtnFast() : mainQuickSpin->PressedBtnNormal();
}

void RunControls::ShowAutospinMenu() {
    const int rounds = Record().selectedStrategyActualRoundsCount;
    panel->strategyInfoValueLine1SpinsLeftText->SetText(std::to_string(rounds));
    // Kept as a member because PressedAutospinItem looks up the chosen count by its index, so the
    // menu's texts and the spins started agree.
    autospinValues = AutospinCounts(rounds);
    for (std::size_t k = 0; k < autospinValues.size(); ++k)
        autospinMenuValues[k]->SetText(std::to_string(autospinValues[k]));
    // Undone by HideAutospinMenu, but only after its closing animation.
    roulette->SetMainControlsOverrideSorting(false);
    strategyOverlayFull->SetActive(true);
    strategyOverlayDark->SetActive(true);
    Tweens::Kill(*autospinMenu);
    autospinMenu->SetActive(true);
    Sound::Play(*this, "roulette_strategies/bubble_open");
    TweenAlpha(*autospinMenu, 1, DURATION_SHOW_AUTOSPIN_MENU);
    TweenScale(*autospinMenu, 1, DURATION_SHOW_AUTOSPIN_MENU).SetEase(Ease::OutBack);
}

// Returns at once when the menu is closed, so SetAutospin can call it on every change without a
// stray sound. With `deactivateOverlay` false the overlays stay up.
void RunControls::HideAutospinMenu(bool deactivateOverlay) {
    if (!autospinMenu->IsActiveSelf()) return;
    btnSpin->keepsPressedLook = false;
    Sound::Play(*this, "roulette_strategies/bubble_close");
    Tweens::Kill(*autospinMenu);
    TweenAlpha(*autospinMenu, 0, DURATION_HIDE_AUTOSPIN_MENU);
    Object& menuObject = *autospinMenu;
    TweenScale(menuObject, 0, DURATION_HIDE_AUTOSPIN_MENU).SetEase(Ease::InBack).OnComplete(menuObject, [&menuObject] {
        menuObject.SetActive(false);
    });
    if (deactivateOverlay) ShowOverlays(false);
    Invoke(DURATION_HIDE_AUTOSPIN_MENU, [this] { roulette->SetMainControlsOverrideSorting(true); });
}

// Takes 0 to 3, and only while the menu is active, since autospinValues is filled when the menu
// opens.
void RunControls::PressedAutospinItem(int id) {
    if (id < 0 || id >= int(autospinValues.size()) || !autospinMenu->IsActiveSelf()) return;
    Sound::Play(*this, "ui/click");
    activeAutospinRunning = false;
    activeAutospinAnalytics = true;
    // Saved as not running yet: CountSpin turns it on with the first spin.
    SaveAutospinParam();
    SetAutospin(true, autospinValues[id]);
}

// The flag comes first because both the overlay and the button layout read it. `value` counts only
// when autospin is switched on.
void RunControls::SetAutospin(bool active, int value) {
    activeAutospin = active;
    if (active) {
        autospinActualValue = value;
        btnSpinContentAutospinValue->SetText(std::to_string(value));
        ActivateBtnStopOverlay();
    } else {
        DeactivateBtnStopOverlay();
    }
    HideAutospinMenu(true);
    SetBtnsSpinAndStop();
}

void RunControls::StopAutospin() {
    if (!activeAutospin) return;
    game->TempInactivateFastEvaluation();
    // The -1 is ignored when switching off, so SpinsLeft goes on returning the last count.
    SetAutospin(false, -1);
    if (std::exchange(activeAutospinRunning, false)) SaveAutospinParam();
    // An autospin stopped before its first spin must not leave this armed.
    activeAutospinAnalytics = false;
}

// Writes whatever the running flag holds now, so change the flag first.
void RunControls::SaveAutospinParam() {
    Record().strategyAutospinActive = activeAutospinRunning;
    Roulette::Save();
}

} // namespace Quorvel::Casino::RouletteStrategies
