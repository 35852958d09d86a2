/*
 * Runs the preset list and decides when saving is offered. A press in the list shows the choice at
 * once and hands it to the controller a moment later. Saving needs a recorded change, a request
 * and no clash panel; two timed locks, one for loading a preset and one for short pauses, turn
 * requests away meanwhile. The cover over the save button follows activeSaveFlag through a routine
 * that is restarted on each accepted request.
 */
#include "avatar/presets/character_customization_presets.h"

#include "avatar/editor/character_customization_controller.h"
#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Quorvel::Casino {

namespace {

constexpr float DURATION_FADE = 0.1f;

} // namespace

void CharacterCustomizationPresets::Init(bool fromRoyalPass) {
    m_presetButton->Owner().SetAnchoredY(m_presetButtonPosOut);
    m_savePresetButton->onClick.Connect(*this, &CharacterCustomizationPresets::OnSaveButtonClicked);
    m_presetButton->onClick.Connect(*this, &CharacterCustomizationPresets::OnPresetButtonClicked);
    loadPresetFlag = activeSaveFlag = disabledChangeSaveFlag = madeChangeFlag = false;
    fromRoyalPassFlag = fromRoyalPass;
    ShowSelected(The::PlayerManager().DataAvatar.presetSelectedId);
}

// An id outside the list leaves every name and selector hidden.
void CharacterCustomizationPresets::ShowSelected(int id) {
    selectedItem = id;
    for (int preset = 0; preset < PRESETS; ++preset) {
        if (m_presetName[preset]) m_presetName[preset]->SetActive(preset == id);
        if (presetItemSelector[preset]) presetItemSelector[preset]->SetActive(preset == id);
    }
}

// The list

void CharacterCustomizationPresets::OnPresetButtonClicked() {
    // A preset chosen during a move would end the move on the wrong item.
    if (m_controller->IsBusy() && !activeDropdownMenu) return;
    // The sound is picked first, because ShowDropdownMenu flips the flag it depends on.
    Sound::Play(*this, activeDropdownMenu ? "ui/close" : "ui/open");
    ShowDropdownMenu();
}

void CharacterCustomizationPresets::ShowDropdownMenu() {
    if (activeDropdownMenu) {
        HideDropdownMenu();
        return;
    }
    activeDropdownMenu = true;
    dropdownMenu->SetScale(0).SetActive(true);
    TweenScale(*dropdownMenu, 1, 0.25f).SetEase(Ease::OutBack);
    overlay->SetActive(true);
    TweenAlpha(*overlay, 1, 0.25f);
}

void CharacterCustomizationPresets::HideDropdownMenu() {
    if (!activeDropdownMenu) return;
    activeDropdownMenu = false;
    // The flag drops at once but the objects stay active until their fades end, otherwise the
    // closing would not be seen.
    TweenAlpha(*overlay, 0, DURATION_FADE).OnComplete(*overlay, [this] { overlay->SetActive(false); });
    TweenScale(*dropdownMenu, 0, DURATION_FADE).OnComplete(*dropdownMenu, [this] { dropdownMenu->SetActive(false); });
}

void CharacterCustomizationPresets::PressedItem(int id) {
    if (!activeDropdownMenu || m_controller->IsBusy()) return;
    Sound::Play(*this, "avatar/preset");
    ShowSelected(id);
    // The delayed call takes no id: SetPreset reads selectedItem when it runs, so ShowSelected has
    // to come first.
    Invoke(0.1f, &CharacterCustomizationPresets::SetPreset);
}

void CharacterCustomizationPresets::SetPreset() {
    m_controller->SetPreset(selectedItem, false);
    HideDropdownMenu();
}

void CharacterCustomizationPresets::LoadAvatar(bool /*instant*/) {
    m_controller->SetAvatar(false);
}

// Saving

void CharacterCustomizationPresets::OnSaveButtonClicked() {
    if (!activeSaveFlag) return;
    Sound::Play(*this, "avatar/save");
    m_controller->SavePreset();
    SetActiveSaveFlag(false);
}

void CharacterCustomizationPresets::ShowBtn() {
    TweenAnchoredMoveY(m_presetButton->Owner(), m_presetButtonPosIn, 0.25f).SetDelay(0.25f);
}

void CharacterCustomizationPresets::HideBtn() {
    TweenAnchoredMoveY(m_presetButton->Owner(), m_presetButtonPosOut, 0.1f);
}

void CharacterCustomizationPresets::SetMadeChange(bool active) {
    // In the royal pass case the argument is ignored and the player's record decides.
    madeChangeFlag = fromRoyalPassFlag ? The::PlayerManager().DataAvatar.madeChangeFlag : active;
}

// Call SetMadeChange(true) before asking for true here, since without a recorded change the
// request comes out as false. A visible clash panel also turns it into false, even in the royal
// pass case.
void CharacterCustomizationPresets::SetActiveSaveFlag(bool active) {
    if (disabledChangeSaveFlag || loadPresetFlag) return;
    const bool wanted = fromRoyalPassFlag ? The::PlayerManager().DataAvatar.activeSaveFlag : madeChangeFlag && active;
    activeSaveFlag = wanted && !warning->IsActiveSelf();
    RestartRoutine(&CharacterCustomizationPresets::SetActiveSaveFlagCoroutine);
}

Routine CharacterCustomizationPresets::SetActiveSaveFlagCoroutine() {
    Object& cover = *m_savePresetInactive;
    if (!activeSaveFlag) {
        if (!cover.IsActiveSelf()) cover.SetAlpha(0).SetActive(true);
        if (cover.Alpha() != 1) TweenAlpha(cover, 1, DURATION_FADE);
        co_return;
    }
    // Nothing to fade when the cover is already gone.
    if (disabledChangeSaveFlag || (!cover.IsActiveSelf() && cover.Alpha() == 0)) co_return;
    TweenAlpha(cover, 0, DURATION_FADE);
    co_await Seconds(DURATION_FADE);
    // Both flags are read again, as they may have changed during the wait.
    if (!disabledChangeSaveFlag && activeSaveFlag) cover.SetActive(false);
}

void CharacterCustomizationPresets::LoadPresetFlag(bool active) {
    if (loadPresetFlag == active) return;
    loadPresetFlag = active;
    if (!active) return;
    // Set directly, because SetActiveSaveFlag returns early while loadPresetFlag is up. The lock
    // lifts itself after one second, and a repeated true does not extend it.
    activeSaveFlag = false;
    RestartRoutine(&CharacterCustomizationPresets::SetActiveSaveFlagCoroutine);
    Invoke(1, &CharacterCustomizationPresets::DisableLoadPresetFlag);
}

void CharacterCustomizationPresets::DisableChangeSaveFlag() {
    // A new call starts the quarter second again.
    if (Owner().IsActiveInHierarchy()) RestartRoutine(&CharacterCustomizationPresets::DisableChangeSaveFlagCoroutine);
}

Routine CharacterCustomizationPresets::DisableChangeSaveFlagCoroutine() {
    disabledChangeSaveFlag = true;
    co_await Seconds(0.25f);
    disabledChangeSaveFlag = false;
}

// Drops both locks without waiting and records a change, so a SetActiveSaveFlag(true) that follows
// is not turned away by them.
void CharacterCustomizationPresets::DisableChangeSaveFlagInstant() {
    StopRoutine(&CharacterCustomizationPresets::DisableChangeSaveFlagCoroutine);
    StopRoutine(&CharacterCustomizationPresets::SetActiveSaveFlagCoroutine);
    SetMadeChange(true);
    disabledChangeSaveFlag = false;
    loadPresetFlag = false;
}

} // namespace Quorvel::Casino
