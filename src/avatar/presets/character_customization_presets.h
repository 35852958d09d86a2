#pragma once

#include "engine/scene/object.h"

#include <array>

namespace Quorvel {
class Button;
} // namespace Quorvel

namespace Quorvel::Casino {

class CharacterCustomizationController;

/// The preset bar: the selected preset's name on a button that opens the list of five, and the save button, which is
/// offered only after a change and while no clash is shown.
class CharacterCustomizationPresets : public Component {
public:
    static constexpr int PRESETS = 5;

    WIRED(CharacterCustomizationController, m_controller);
    WIRED(Button, m_presetButton);
    float m_presetButtonPosIn = 0;
    float m_presetButtonPosOut = 0;
    std::array<Ref<Object>, PRESETS> m_presetName;
    WIRED(Object, dropdownMenu);
    std::array<Ref<Object>, PRESETS> presetItemSelector;
    WIRED(Object, overlay);
    WIRED(Button, m_savePresetButton);
    /// Covers the save button and stops the pointer while saving is not offered.
    WIRED(Object, m_savePresetInactive);
    /// The clash panel.
    WIRED(Object, warning);

    bool activeDropdownMenu = false;
    int selectedItem = 0;
    bool loadPresetFlag = false;
    bool activeSaveFlag = false;
    bool disabledChangeSaveFlag = false;
    bool madeChangeFlag = false;
    bool fromRoyalPassFlag = false;

    void Init(bool fromRoyalPass);
    void OnPresetButtonClicked();
    void ShowDropdownMenu();
    void HideDropdownMenu();
    void PressedItem(int id);
    void SetPreset();
    void OnSaveButtonClicked();
    void ShowBtn();
    void HideBtn();
    void SetMadeChange(bool active);
    void SetActiveSaveFlag(bool active);
    void LoadPresetFlag(bool active);
    void DisableLoadPresetFlag() { loadPresetFlag = false; }
    bool IsLoadPresetFlag() const { return loadPresetFlag; }
    void DisableFromRoyalPassFlag() { fromRoyalPassFlag = false; }
    void DisableChangeSaveFlag();
    void DisableChangeSaveFlagInstant();
    void LoadAvatar(bool instant);

private:
    void ShowSelected(int id);
    Routine DisableChangeSaveFlagCoroutine();
    Routine SetActiveSaveFlagCoroutine();
};

} // namespace Quorvel::Casino
