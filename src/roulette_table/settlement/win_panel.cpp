/*
 * Scales and fades the win panel in and out, and lays out the icon, amount and glow afresh on each
 * showing. Show, HideGlow and Hide only start tweens and return at once, so the caller chooses the
 * durations and does the waiting.
 */
#include "roulette_table/settlement/win_panel.h"

#include "core/defs/aspect_steps.h"
#include "core/util/format.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float SCALE_DIALOG_WIN_1 = 0.5f, SCALE_DIALOG_WIN_2 = 1;
constexpr float SCALE_MIN_DIALOG_WIN_CONTENT = 1, SCALE_MAX_DIALOG_WIN_CONTENT = 1.05f;
constexpr float ICON_GAP = 12, GLOW_REACH = 320;

} // namespace

float WinPanel::Drop(float aspect) {
    return AspectSteps::At(AspectSteps::Row::RouletteWinPanelDrop, aspect);
}

void WinPanel::Start() {
    // Read before the layout callback is handed over, so that each drop is taken from the same
    // spot and drops never add up.
    m_builtAt = dialogWin->AnchoredPosition();
    Screen::LayOut(*this, [this] { dialogWin->At(m_builtAt - Vec2{0, Drop(Screen::Aspect())}); });
}

void WinPanel::Show(int64_t winValue, float duration, float glowDuration) {
    SetAmount(winValue);
    // A Hide still under way has to stop here, or its completion would switch off the panel that
    // is just being shown.
    Tweens::Kill(*dialogWin);
    dialogWin->SetActive(true).SetScale(SCALE_DIALOG_WIN_1).SetAlpha(0);
    TweenScale(*dialogWin, SCALE_DIALOG_WIN_2, duration);
    TweenAlpha(*dialogWin, 1, duration);

    // With 0.1 s for the panel and 0.25 s for the glow, the glow starts at 0.05 s and is full at
    // 0.3 s.
    TweenAlpha(dialogWinGlow->SetAlpha(0), 1, glowDuration).SetDelay(duration / 2);
    TweenScale(dialogWinContent->SetScale(SCALE_MIN_DIALOG_WIN_CONTENT), SCALE_MAX_DIALOG_WIN_CONTENT, glowDuration / 2)
        .SetDelay(duration / 2);
}

void WinPanel::HideGlow(float duration) {
    TweenAlpha(*dialogWinGlow, 0, duration);
    TweenScale(*dialogWinContent, SCALE_MIN_DIALOG_WIN_CONTENT, duration);
}

void WinPanel::Hide(float duration) {
    Tweens::Kill(*dialogWin);
    TweenScale(*dialogWin, SCALE_DIALOG_WIN_1, duration);
    TweenAlpha(*dialogWin, 0, duration).OnComplete(*this, [this] { dialogWin->SetActive(false); });
}

/// Centres the icon and the amount together, and fits the glow to them.
void WinPanel::SetAmount(int64_t winValue) {
    textDialogWinValue->SetText(Format::GetMoney(winValue));
    Object& amount = textDialogWinValue->Owner();
    // With a 60 wide icon and 200 wide centred text, the amount goes to +36 and the icon to -106:
    // together they span -136 to 136, with the gap of 12 between them.
    const float textWidth = std::min(textDialogWinValue->PreferredSize().x, amount.Size().x);
    amount.SetAnchoredX((chipIcon->Size().x + ICON_GAP) / 2);
    chipIcon->SetAnchoredX(-(textWidth + ICON_GAP) / 2);
    dialogWinGlow->SetWidth(textWidth + GLOW_REACH);
}

} // namespace Quorvel::Casino::RouletteTable
