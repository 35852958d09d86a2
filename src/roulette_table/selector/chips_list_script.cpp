/*
 * Runs the pop-up list of chips. Opening it takes a snapshot of what the balance covers, and that
 * snapshot decides which chips respond until the next opening. A chosen chip is written to the
 * roulette record, announced through the signal, and the list closes. Opening and closing both set
 * a short lock, during which chips ignore taps and highlights.
 */
#include "roulette_table/selector/chips_list_script.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "kit/chips.h"

namespace Quorvel::Casino::RouletteTable {

namespace {

constexpr float DURATION_OPEN = 0.2f, DURATION_CLOSE = 0.2f, DURATION_HIGHLIGHT = 0.1f;
constexpr float LOCK_AFTER_OPEN = 0.05f, LOCK_AFTER_CLOSE = 0.5f;
constexpr float SCALE_HIGHLIGHT = 1.05f;
constexpr float SCALE_WARM_UP = 0.1f, DURATION_WARM_UP = 0.1f, DURATION_WARM_UP_HOLD = 0.2f;

} // namespace

void ChipsListScript::Start() {
    if (objChipsTable->IsActiveSelf()) return; // opened before its first frame: no need to warm up
    objChipsTable->SetScale(0).SetAlpha(0).SetActive(false);
    for (const auto& light : objChipsLight) light->SetActive(false);
    for (const auto& light : objChipsLight2) light->SetActive(false);
    SetActiveChips(Layout::Classic);
    StartRoutine(&ChipsListScript::TestDialog);
}

Routine ChipsListScript::TestDialog() {
    // The alpha stays 0 throughout.
    TweenScale(objChipsTable->SetActive(true), SCALE_WARM_UP, DURATION_WARM_UP).SetEase(Ease::OutBack);
    // The hold outlasts the opening tween of 0.1 s, so the shrinking starts from a panel at rest.
    co_await Seconds(DURATION_WARM_UP_HOLD);
    TweenScale(*objChipsTable, 0, DURATION_WARM_UP).SetEase(Ease::Flash).OnComplete(*this, [this] {
        objChipsTable->SetActive(false);
    });
    co_await NextFrame();
}

void ChipsListScript::OpenChipsList(Layout layout) {
    // Otherwise the closing half of the warm-up could still run and switch off the panel that has
    // just opened.
    StopRoutine(&ChipsListScript::TestDialog);
    SetActiveChips(layout);
    m_lockedUntil = Time::SinceStart() + LOCK_AFTER_OPEN;
    Sound::Play(*this, "ui/open");
    // A closing tween may still be running, and its completion would deactivate the reopened
    // panel, so old tweens end before new ones start.
    Tweens::Kill(objChipsTable->SetActive(true).SetScale(0).SetAlpha(0));
    TweenScale(*objChipsTable, 1, DURATION_OPEN).SetEase(Ease::OutBack);
    TweenAlpha(*objChipsTable, 1, DURATION_OPEN);
}

void ChipsListScript::CloseChipsList() {
    // The lock of 0.5 s outlasts the fade of 0.2 s, during which the panel is still active and
    // could take another tap. It is set even if the panel is already closed.
    m_lockedUntil = Time::SinceStart() + LOCK_AFTER_CLOSE;
    if (!objChipsTable->IsActiveInHierarchy()) return;
    Sound::Play(*this, "ui/close");
    TweenAlpha(*objChipsTable, 0, DURATION_CLOSE);
    TweenScale(*objChipsTable, 0, DURATION_CLOSE).SetEase(Ease::Flash).OnComplete(*this, [this] {
        objChipsTable->SetActive(false);
    });
}

void ChipsListScript::SelectChipInList(int id) {
    if (!Accepts(id)) return;
    for (const auto& light : objChipsLight2) light->SetActive(false);
    Light(id, false);
    // Stored before the signal is raised, so that listeners who read the record find the new chip.
    The::RouletteData().selectedChipId = id;
    onChipSelected.Raise();
    CloseChipsList();
}

void ChipsListScript::HighlightChipInList(int id) {
    if (!Accepts(id)) return;
    Sound::Play(*this, "roulette_table/select");
    Light(id, true);
}

void ChipsListScript::StopHighlightChipInList(int id) {
    if (Accepts(id)) Light(id, false);
}

bool ChipsListScript::Accepts(int id) const {
    // `m_choice` dates from the last `SetActiveChips`, so the answer matches the greyed chips on
    // show.
    return Time::SinceStart() >= m_lockedUntil && m_choice.IsAffordable(id);
}

void ChipsListScript::SetActiveChips(Layout layout) {
    const RoulettePlayerData& record = The::RouletteData();
    // With a total of 500 and 100 already bet, the classic layout works with 400 and the French
    // one with 40.
    m_choice = {.balance = (The::Data().total - record.bet) / (layout == Layout::French ? 10 : 1),
                .betsOnTable = record.betsInLayout};
    for (int id = 0; id < Chips::TOTAL_CHIPS_VALUES; ++id) {
        SetChipAffordable(*objChips[id], id, m_choice.IsAffordable(id));
        // A selected chip that the balance no longer covers gets no light.
        objChipsLight2[id]->SetActive(id == record.selectedChipId && m_choice.IsAffordable(id));
        // Clears any light left by a finger, since `StopHighlightChipInList` does nothing while
        // the lock holds.
        Light(id, false);
    }
}

void ChipsListScript::Light(int id, bool on) {
    objChipsLight[id]->SetActive(on);
    TweenScale(objChips[id]->Owner(), on ? SCALE_HIGHLIGHT : 1, DURATION_HIGHLIGHT);
}

} // namespace Quorvel::Casino::RouletteTable
