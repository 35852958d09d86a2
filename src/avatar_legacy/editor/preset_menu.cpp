/*
 * Opens and closes the preset list and turns a pick into a load of that preset. Presses pass
 * through presetDropdownMenuActive, which changes at the press and not when the animation ends, so
 * a closing list takes no second pick. A pick first stores the preset id in the player's record
 * and raises the editor's load flag; the closing routine then starts the load, which works from
 * that record.
 */
#include "avatar_legacy/editor/preset_menu.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/character_customization_controller.h"
#include "avatar_legacy/profile/profile_avatar_script.h"
#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Legacy {

// Sets the closed state directly, without tweens. Scale 0 and alpha 0 are where the opening tweens
// start from. The open flag is not touched here; Reset clears it.
void PresetMenu::InitPreset() {
    presetDropdownMenu->SetScale(0).SetActive(false);
    presetDropdownMenuOverlay->SetActive(false);
    presetDropdownMenuOverlay2->SetActive(false);
    presetBgPressed->SetAlpha(0).SetActive(false);
    for (int preset = 0; preset < PRESETS; ++preset) {
        presetDropdownMenuSelector[preset]->SetActive(preset == AvatarRecord().presetSelectedId);
        presetValue[preset]->SetActive(preset == AvatarRecord().presetSelectedId);
    }
}

bool PresetMenu::OverlayShown() const {
    // The shade goes only at the end of the closing routine, so this stays true while the list
    // shrinks.
    return presetDropdownMenuOverlay->IsActiveSelf();
}

void PresetMenu::PressedBtnPreset() {
    if (editor->LoadAvatarFlag() || editor->IsWorking()) return;
    // A second press closes the list. PressedOverlay plays the click itself, hence the return
    // before the one below.
    if (presetDropdownMenuActive) {
        PressedOverlay();
        return;
    }
    presetDropdownMenuActive = true;
    editor->PlaySoundClick();
    StopRoutine(&PresetMenu::HidePresetDropdownMenu);
    StartRoutine(&PresetMenu::ShowPresetDropdownMenu);
}

Routine PresetMenu::ShowPresetDropdownMenu() {
    presetDropdownMenuOverlay->SetActive(true);
    presetDropdownMenuOverlay2->SetActive(true);
    presetBgPressed->SetActive(true);
    if (presetBgPressed->Alpha() != 1) TweenAlpha(*presetBgPressed, 1, DURATION_PRESET_BG_CHANGE);
    presetDropdownMenu->SetActive(true);
    // A shrink still under way would pull against the growth.
    Tweens::Kill(*presetDropdownMenu);
    TweenScale(*presetDropdownMenu, 1, DURATION_DROPDOWN_MENU_SHOW).SetEase(Ease::OutBack);
    co_await NextFrame();
}

void PresetMenu::PressedOverlay() {
    if (editor->LoadAvatarFlag() || editor->IsWorking() || !presetDropdownMenuActive) return;
    presetDropdownMenuActive = false;
    StopRoutine(&PresetMenu::ShowPresetDropdownMenu);
    StartRoutine(&PresetMenu::HidePresetDropdownMenu, false);
    editor->PlaySoundClick();
}

void PresetMenu::PressedPresetItem(int id) {
    if (editor->LoadAvatarFlag() || editor->IsWorking() || !presetDropdownMenuActive) return;
    presetDropdownMenuActive = false;
    editor->PlaySoundClick();
    // Stored before anything loads, because LoadAvatarFromPreset takes no id. Picking the preset
    // already selected loads it again.
    AvatarRecord().presetSelectedId = id;
    The::SaveData();
    editor->SetActiveSaveFlag(false);
    editor->ActivateLoadAvatarFlag();
    for (int preset = 0; preset < PRESETS; ++preset) presetDropdownMenuSelector[preset]->SetActive(preset == id);
    StopRoutine(&PresetMenu::ShowPresetDropdownMenu);
    StartRoutine(&PresetMenu::HidePresetDropdownMenu, true);
}

Routine PresetMenu::HidePresetDropdownMenu(bool loadAvatar) {
    // After a pick the list stays for a moment with its new tick in view. Closing then runs as a
    // routine of its own, so the load does not wait for it.
    if (loadAvatar) co_await Seconds(0.1f);
    RestartRoutine(&PresetMenu::HideDropdownMenuCoroutine);
    if (loadAvatar) LoadAvatarFromPreset();
    co_await NextFrame();
}

Routine PresetMenu::HideDropdownMenuCoroutine() {
    Object& pressed = *presetBgPressed;
    Tweens::Kill(pressed);
    TweenAlpha(pressed, 0, DURATION_PRESET_BG_CHANGE).OnComplete(pressed, [&pressed] { pressed.SetActive(false); });
    Tweens::Kill(*presetDropdownMenu);
    TweenScale(*presetDropdownMenu, 0, DURATION_DROPDOWN_MENU_HIDE).SetEase(Ease::Flash);
    for (int preset = 0; preset < PRESETS; ++preset)
        presetValue[preset]->SetActive(preset == AvatarRecord().presetSelectedId);
    // Lasts as long as the shrink; switching the list off sooner would cut it short. The button's
    // background needs only 0.05 of these 0.1 seconds and switches itself off.
    co_await Seconds(DURATION_DROPDOWN_MENU_HIDE);
    presetDropdownMenu->SetActive(false);
    presetDropdownMenuOverlay->SetActive(false);
    presetDropdownMenuOverlay2->SetActive(false);
    co_await NextFrame();
}

// The order matters: the flags are set before the load, the layers are saved after it, and the
// profile card comes last because it redraws from the player's record.
void PresetMenu::LoadAvatarFromPreset() {
    editor->DisableChangeSaveFlag();
    editor->LoadPresetFlag(true);
    editor->LoadAvatar(false);
    editor->avatarScript->SaveLayers();
    editor->profileAvatarScript->LoadProfileAvatar();
}

} // namespace Quorvel::Casino::Legacy
