/*
 * Slides a panel of tabbed pages over the table and away again. Opening and closing share one
 * routine handle, so a new slide takes the place of the last. The table's parts are switched off
 * only once the panel has arrived and come back on before it leaves, so the table is there to be
 * seen during both slides.
 */
#include "roulette/options/options_script.h"

#include "core/audio/sound.h"
#include "core/services/settings.h"
#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "roulette/player_controller_roulette.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float SLIDE_DURATION = 0.15f;
constexpr float POINTER_DURATION = 0.3f;
constexpr const char* URL_PRIVACY = "privacyPolicyPage";
constexpr const char* URL_TERMS_OF_SERVICE = "termsOfServicePage";

void OpenPage(const char* setting) {
    // A setting without an address opens nothing.
    if (const std::string& address = Settings::Get(setting); !address.empty()) Device::OpenUrl(address);
}

} // namespace

OptionsScript::OptionsScript() {
    Receive("OpenOptions", &OptionsScript::OpenOptions);
}

void OptionsScript::Awake() {
    optionsContent->SetActive(false);
    // Makes the pages and the labels agree before the first opening.
    ShowPage();
}

void OptionsScript::OpenOptions() {
    RestartRoutine(m_slide, OpenCoroutine());
}

void OptionsScript::CloseOptions() {
    ShowTable(true);
    PlayerControllerRoulette::SaveData();
    RestartRoutine(m_slide, CloseCoroutine());
}

Routine OptionsScript::OpenCoroutine() {
    optionsContent->SetAnchoredX(XPositionOut()).SetActive(true);
    // With a panel 1000 wide, the panel starts at x 1000 and the pointer at -500, from where it
    // slides to the open tab once the panel is in place.
    pointer->SetLocalX(-XPositionOut() / 2).SetActive(false);
    Sound::Play(*this, "ui/open");
    co_await TweenAnchoredMoveX(*optionsContent, 0, SLIDE_DURATION).SetEase(Ease::Flash);
    pointer->SetActive(true);
    SetPointerPosition();
    ShowTable(false);
}

Routine OptionsScript::CloseCoroutine() {
    Sound::Play(*this, "ui/close");
    co_await TweenAnchoredMoveX(*optionsContent, XPositionOut(), SLIDE_DURATION).SetEase(Ease::Flash);
    optionsContent->SetActive(false);
}

void OptionsScript::PressedTab(OptionsLabel label) {
    m_currentOptionsLabel = label;
    ShowPage();
    SetPointerPosition();
}

void OptionsScript::PressedBtnPrivacy() {
    OpenPage(URL_PRIVACY);
}

void OptionsScript::PressedBtnTermsOfService() {
    OpenPage(URL_TERMS_OF_SERVICE);
}

void OptionsScript::ShowPage() {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab]->content->SetActive(OptionsLabel(tab) == m_currentOptionsLabel);
        // Has to follow the line above, since the label takes its alpha from whether its page is
        // active.
        tabs[tab]->StopHighlight();
    }
}

void OptionsScript::SetPointerPosition() {
    // The label is the index, so the tabs must be listed in the order of the enum, with none left
    // out.
    const float x = tabs[std::size_t(m_currentOptionsLabel)]->Owner().LocalPosition().x;
    TweenLocalMoveX(*pointer, x, POINTER_DURATION).SetEase(pointerEase);
}

void OptionsScript::ShowTable(bool shown) {
    for (const Ref<Object>& part : tableParts) part->SetActive(shown);
}

float OptionsScript::XPositionOut() const {
    // The open panel rests at 0, so its own width is just far enough to move it clear of that
    // place.
    return optionsContent->Size().x;
}

} // namespace Quorvel::Casino::Roulette
