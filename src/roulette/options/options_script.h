#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "roulette/options/options_buttons_script.h"

namespace Quorvel::Casino::Roulette {

/// A panel of four pages that slides over the whole screen: settings, rules, privacy and support.
class OptionsScript : public Component {
public:
    enum class OptionsLabel { GameSettings, Rules, Privacy, Support };

    OptionsScript();

    WIRED(Object, optionsContent);
    /// Slides to the tab that is open.
    WIRED(Object, pointer);
    /// By `OptionsLabel`.
    std::vector<Ref<OptionsButtonsScript>> tabs;
    /// Switched off while the panel covers them.
    std::vector<Ref<Object>> tableParts;
    Ease pointerEase = Ease::OutBack;

    void OpenOptions();
    void CloseOptions();
    void PressedTab(OptionsLabel label);
    void PressedBtnPrivacy();
    void PressedBtnTermsOfService();

private:
    void Awake() override;

    void ShowPage();
    void SetPointerPosition();
    void ShowTable(bool shown);
    float XPositionOut() const;
    Routine OpenCoroutine();
    Routine CloseCoroutine();

    OptionsLabel m_currentOptionsLabel = OptionsLabel::GameSettings;
    RoutineHandle m_slide;
};

} // namespace Quorvel::Casino::Roulette
