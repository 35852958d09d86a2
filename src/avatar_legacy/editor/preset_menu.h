#pragma once

#include "avatar_legacy/rules/legacy_rules.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino::Legacy {

class CharacterCustomizationController;

/// The earlier avatar editor's preset button and the list that it opens: a pick loads that look into the editor.
class PresetMenu : public Component {
public:
    static constexpr float DURATION_DROPDOWN_MENU_SHOW = 0.25f;
    static constexpr float DURATION_DROPDOWN_MENU_HIDE = 0.1f;
    static constexpr float DURATION_PRESET_BG_CHANGE = 0.05f;
    static constexpr int PRESETS = CharacterCustomizationDefs::TOTAL_PRESETS;

    WIRED(CharacterCustomizationController, editor);
    WIRED(Object, presetDropdownMenu);
    std::array<Ref<Object>, PRESETS> presetDropdownMenuSelector;
    std::array<Ref<Object>, PRESETS> presetValue;
    WIRED(Object, presetBgPressed);
    WIRED(Object, presetDropdownMenuOverlay);
    WIRED(Object, presetDropdownMenuOverlay2);

    /// Closed, with the worn preset named and ticked.
    void InitPreset();
    /// Forgets an open list without touching what shows.
    void Reset() { presetDropdownMenuActive = false; }
    /// While the list's shade stands, the editor's own buttons are covered.
    bool OverlayShown() const;

    void PressedBtnPreset();
    void PressedOverlay();
    void PressedPresetItem(int id);

private:
    Routine ShowPresetDropdownMenu();
    Routine HidePresetDropdownMenu(bool loadAvatar);
    Routine HideDropdownMenuCoroutine();
    void LoadAvatarFromPreset();

    bool presetDropdownMenuActive = false;
};

} // namespace Quorvel::Casino::Legacy
