/*
 * Moves and scales the menu's panel between a button and the middle, and fades the shadow behind
 * it. The open flag changes at once, before the tweens end, and BlockTable and HideShadow do
 * nothing while it is set, so Hide has to clear it before it calls them.
 */
#include "roulette/menu/menu_dialog.h"

#include "roulette/fades.h"

namespace Quorvel::Casino::Roulette {
namespace {

constexpr float OPEN_SECONDS = 0.25f;
constexpr float CLOSE_SECONDS = 0.1f;
constexpr float UNSEEN = 0.01f;

} // namespace

void MenuDialog::Awake() {
    panel->SetActive(false);
    shadow->SetActive(false);
}

void MenuDialog::Show(DialogMenuType type, const Object& anchor) {
    const bool wasOpen = std::exchange(m_open, true);
    m_type = type;
    FadeActive(*shadow, true, OPEN_SECONDS);
    for (std::size_t index = 0; index < contents.size(); ++index) {
        const bool shown = DialogMenuType(index) == type;
        // On an opening the contents take their final state at once; only a change within the open
        // dialog cross-fades.
        if (!wasOpen) contents[index]->SetAlpha(shown).SetActive(shown);
        FadeActive(*contents[index], shown, CLOSE_SECONDS);
    }
    if (wasOpen) return;

    Tweens::Kill(*panel);
    panel->SetWorldPosition(anchor.WorldPosition()).SetScale(0).SetBlocksInput(true).SetActive(true);
    TweenWorldMoveBetween(*panel, PlaceOf(anchor), [] { return Vec2{0, 0}; }, OPEN_SECONDS).SetEase(Ease::OutBack);
    TweenScale(*panel, 1, OPEN_SECONDS).SetEase(Ease::OutBack);
}

void MenuDialog::Hide(const Object& anchor, bool keepShadow) {
    m_open = false;
    keepShadow ? BlockTable() : HideShadow();
    // The panel stops taking presses at once, though it stays active until it has shrunk to
    // nothing.
    Tweens::Kill(panel->SetBlocksInput(false));
    TweenWorldMoveBetween(*panel, PlaceNow(*panel), PlaceOf(anchor), CLOSE_SECONDS);
    TweenScale(*panel, 0, CLOSE_SECONDS).OnComplete(*this, [this] { panel->SetActive(false); });
}

void MenuDialog::BlockTable() {
    if (m_open) return;
    Tweens::Kill(*shadow);
    // A shadow that was off starts out unseen; one still showing fades down from its present
    // alpha.
    if (!shadow->IsActiveSelf()) shadow->SetAlpha(UNSEEN);
    TweenAlpha(shadow->SetBlocksInput(true).SetActive(true), UNSEEN, CLOSE_SECONDS);
}

void MenuDialog::HideShadow() {
    if (!m_open) FadeActive(*shadow, false, CLOSE_SECONDS);
}

} // namespace Quorvel::Casino::Roulette
