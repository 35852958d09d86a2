#include "slots/tutorial/slots_tutorial.h"

#include "core/widgets/cutout_image.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"

namespace Quorvel::Casino {
namespace {

// Above the screen: what blocks taps, the darkness, the glow, the lifted control, then tip and arrow.
enum Layer { INPUT = 10, DARKNESS, GLOW, TARGET, POINTERS = 20 };

Canvas& Lift(Object& object, int order) {
    Canvas* canvas = object.Find<Canvas>();
    if (!canvas) canvas = &object.Add<Canvas>(order, true);
    canvas->SetSortingOrder(order);
    canvas->SetOverrideSorting(true);
    return *canvas;
}

void Lower(Object& object) {
    if (Canvas* canvas = object.Find<Canvas>()) canvas->SetOverrideSorting(false);
}

/// The size of the whole canvas, in the units of an object on it.
Vec2 CanvasSize(const Object& object) {
    const Object* top = &object;
    while (top->Parent()) top = top->Parent();
    return top->Size();
}

} // namespace

void SlotsTutorial::BeginTutorial() {
    IsActive = true;
    MaxButtonPressed = SpinButtonPressed = SpinFinished = false;
    RestartRoutine(&SlotsTutorial::TutorialCoroutine);
}

void SlotsTutorial::SetTip(const char* text) {
    m_tipMessageInstance->FindInChildren<Label>()->SetText(text);
}

Routine SlotsTutorial::TutorialCoroutine() {
    const float F = m_fadeDuration;
    co_await EndOfFrame();

    m_tipMessageInstance = Instantiate(Owner(), m_tipMessageTemplate);
    m_tipMessageInstance->SetAlpha(0);
    Lift(*m_tipMessageInstance, m_baseOrder + POINTERS);
    co_await OverlayFadeInCoroutine(m_betControls, true, F);

    StartRoutine(ShowGlowCoroutine(m_betControls, m_betControlsSprite, true, F / 2, true));
    SetTip("This is your actual <b>BET</b>.");
    StartRoutine(FadeTipMessage(0, 1, 0.25f));
    ShowArrow(*m_betControls);
    co_await Seconds(10);

    HideArrow();
    StartRoutine(FadeTipMessage(1, 0, 0.25f));
    StartRoutine(HideGlowCoroutine(m_betControls, F));
    co_await OverlayFadeOutCoroutine(m_betControls, F);

    co_await OverlayFadeInCoroutine(m_maxBet, false, F);
    StartRoutine(ShowGlowCoroutine(m_maxBet, m_maxBetSprite, false, F / 2, false));
    SetTip("<b>MAX</b> your bet to win more.");
    StartRoutine(FadeTipMessage(0, 1, 0.25f));
    ShowArrow(*m_maxBet);
    co_await Until([this] { return MaxButtonPressed; });

    HideArrow();
    StartRoutine(FadeTipMessage(1, 0, 0.25f));
    StartRoutine(HideGlowCoroutine(m_maxBet, F));
    co_await OverlayFadeOutCoroutine(m_maxBet, F);

    co_await OverlayFadeInCoroutine(m_spin, false, F);
    StartRoutine(ShowGlowCoroutine(m_spin, m_spinSprite, false, F / 2, false));
    ShowArrow(*m_spin);
    co_await Until([this] { return SpinButtonPressed; });

    HideArrow();
    StartRoutine(HideGlowCoroutine(m_spin, F));
    co_await OverlayFadeOutCoroutine(m_spin, F);

    co_await Until([this] { return SpinFinished; });

    const Ref<Object> winstreakParent = m_winstreak->Parent();
    m_winstreak->SetParent(*m_spin->Parent());
    co_await OverlayFadeInCoroutine(m_winstreak, true, F);
    StartRoutine(ShowGlowCoroutine(m_winstreak, m_winstreakSprite, true, F / 2, false));
    SetTip("Win 4 times in row to get <b>DOUBLE PRIZE</b>.");
    co_await FadeTipMessage(0, 1, 0.2f);
    ShowArrow(*m_winstreak);
    co_await Seconds(10);
    HideArrow();
    co_await FadeTipMessage(1, 0, 0.2f);
    StartRoutine(HideGlowCoroutine(m_winstreak, F));
    co_await OverlayFadeOutCoroutine(m_winstreak, F);

    if (winstreakParent) m_winstreak->SetParent(*winstreakParent);
    co_await OverlayFadeInCoroutine(m_win, true, F);
    StartRoutine(ShowGlowCoroutine(m_win, m_winSprite, true, F / 2, false));
    SetTip("Gain <b>STARS</b> to win the tournament.");
    co_await FadeTipMessage(0, 1, 0.2f);
    ShowArrow(*m_win);
    co_await Seconds(10);
    HideArrow();
    co_await FadeTipMessage(1, 0, 0.2f);
    StartRoutine(HideGlowCoroutine(m_win, F));
    co_await OverlayFadeOutCoroutine(m_win, F);

    IsActive = false;
    onEnded.Raise();
}

Routine SlotsTutorial::OverlayFadeInCoroutine(Ref<Object> target, bool isTransparent, float duration) {
    Object& parent = Owner().Parent() ? *Owner().Parent() : Owner();
    Object& input = parent.AddChild("InputOverlay").Stretch();
    input.Add<CutoutImage>().SetColor(CLEAR);
    Lift(input, m_baseOrder + INPUT);
    m_inputOverlay = input;

    Object& overlay = target->AddChild("VisualOverlay");
    Lift(overlay, m_baseOrder + DARKNESS);
    overlay.SetAlpha(0);
    const Vec2 screen = CanvasSize(*target);
    if (isTransparent) {
        // The darkness has a hole in the shape of the target, which shows through it untouched.
        target->SetAsLastSibling();
        overlay.SetSize(target->Size() + Vec2{24, 24});
        overlay.Add<Image>("kit/rounded");
        overlay.Add<Mask>(Mask::Shape::Graphic);
        Object& shade = overlay.AddChild("Shade").SetSize(screen * 2.f);
        shade.SetWorldPosition({0, 0});
        shade.Add<CutoutImage>().SetColor(BLACK);
        shade.SetBlocksInput(false);
    } else {
        overlay.SetSize(screen * 2.f).SetWorldPosition({0, 0});
        overlay.Add<Image>().SetColor(BLACK);
        overlay.SetBlocksInput(false);
        Lift(*target, m_baseOrder + TARGET);
    }
    co_await Over(duration, [overlay = Ref(overlay)](float share) {
        if (overlay) overlay->SetAlpha(SmoothStep(0, k_overlayAlpha, share));
    });
}

Routine SlotsTutorial::OverlayFadeOutCoroutine(Ref<Object> target, float duration) {
    const Ref<Object> overlay = target->Find("VisualOverlay");
    co_await Over(duration, [overlay](float share) {
        if (overlay) overlay->SetAlpha(SmoothStep(k_overlayAlpha, 0, share));
    });
    if (overlay) overlay->Destroy();
    if (target) Lower(*target);
    if (m_inputOverlay) m_inputOverlay->Destroy();
}

Routine SlotsTutorial::ShowGlowCoroutine(Ref<Object> target, Sprite sprite, bool isTransparent, float duration,
                                         bool sliced) {
    Object& parent = target->Parent() ? *target->Parent() : *target;
    Object& glow = parent.AddChild("Glow");
    glow.SetSize(target->Size() + Vec2{60, 60}).SetScale(target->Scale()).SetWorldPosition(target->WorldPosition());
    Image& image = glow.Add<Image>(std::move(sprite));
    image.SetBorderScale(sliced ? 1 : 0.7f);
    glow.SetBlocksInput(false).SetAlpha(0);
    Lift(glow, m_baseOrder + (isTransparent ? DARKNESS + 1 : GLOW));
    TweenPunchScale(glow, {0.06f, 0.06f}, 1.2f, 2).SetLoops(-1);
    co_await Over(duration, [glow = Ref(glow)](float share) {
        if (glow) glow->SetAlpha(SmoothStep(0, 1, share));
    });
}

Routine SlotsTutorial::HideGlowCoroutine(Ref<Object> target, float duration) {
    Object* parent = target->Parent();
    Ref<Object> glow = parent ? parent->Find("Glow") : nullptr;
    co_await Over(duration, [glow](float share) {
        if (glow) glow->SetAlpha(SmoothStep(1, 0, share));
    });
    if (glow) glow->Destroy();
}

Routine SlotsTutorial::FadeTipMessage(float from, float to, float duration) {
    for (float t = 0; t < m_fadeDuration;) {
        t += Time::Delta();
        if (m_tipMessageInstance) m_tipMessageInstance->SetAlpha(SmoothStep(from, to, t / duration));
        co_await NextFrame();
    }
}

void SlotsTutorial::ShowArrow(Object& target) {
    HideArrow();
    Object& arrow = Instantiate(target, m_arrowTemplate);
    arrow.SetAsFirstSibling().At({0, target.LocalRect().max.y + 35});
    Lift(arrow, m_baseOrder + POINTERS);
    TweenAnchoredMoveY(arrow, target.LocalRect().max.y + 65, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    m_arrowInstance = arrow;
}

void SlotsTutorial::HideArrow() {
    if (m_arrowInstance) m_arrowInstance->Destroy();
}

} // namespace Quorvel::Casino
