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
    co_await EndOfFrame();

    m_tipMessageInstance = Instantiate(Owner(), m_tipMessageTemplate);
    m_tipMessageInstance->SetAlpha(0);
    Lift(*m_tipMessageInstance, m_baseOrder + POINTERS);

    // The bet and the stake's maximum first, then a spin; once it has ended, what a run of wins and the stars bring.
    // The first two tips fade beside the step, the last two before it goes on.
    const Step steps[] = {
        {m_betControls, m_betControlsSprite, true, true, "This is your actual <b>BET</b>.", false},
        {m_maxBet, m_maxBetSprite, false, false, "<b>MAX</b> your bet to win more.", false,
         &SlotsTutorial::MaxButtonPressed},
        {m_spin, m_spinSprite, false, false, nullptr, false, &SlotsTutorial::SpinButtonPressed},
        {m_winstreak, m_winstreakSprite, true, false, "Win 4 times in row to get <b>DOUBLE PRIZE</b>.", true, nullptr,
         true},
        {m_win, m_winSprite, true, false, "Gain <b>STARS</b> to win the tournament.", true},
    };
    for (const Step& step : steps) {
        if (step.afterSpin) co_await Until([this] { return SpinFinished; });
        co_await StepCoroutine(step);
    }

    IsActive = false;
    onEnded.Raise();
}

Routine SlotsTutorial::StepCoroutine(Step step) {
    const float F = m_fadeDuration;
    // The run of wins is drawn beside the spin while it is lit, over the darkness, and goes home afterwards.
    const Ref<Object> home = step.afterSpin ? step.target->Parent() : nullptr;
    if (step.afterSpin) step.target->SetParent(*m_spin->Parent());

    // 1. Darken everything but the target, light it and give the tip.
    co_await OverlayFadeInCoroutine(step.target, step.transparent, F);
    StartRoutine(ShowGlowCoroutine(step.target, step.glow, step.transparent, F / 2, step.sliced));
    if (step.tip) {
        SetTip(step.tip);
        if (step.tipHolds)
            co_await FadeTipMessage(0, 1, 0.2f);
        else
            StartRoutine(FadeTipMessage(0, 1, 0.25f));
    }
    // 2. Point at it until the player does what the step asks, or for ten seconds when it asks nothing.
    ShowArrow(*step.target);
    if (step.until)
        co_await Until([this, until = step.until] { return this->*until; });
    else
        co_await Seconds(10);

    // 3. Take it all away, the tip first.
    HideArrow();
    if (step.tip) {
        if (step.tipHolds)
            co_await FadeTipMessage(1, 0, 0.2f);
        else
            StartRoutine(FadeTipMessage(1, 0, 0.25f));
    }
    StartRoutine(HideGlowCoroutine(step.target, F));
    co_await OverlayFadeOutCoroutine(step.target, F);
    if (home) step.target->SetParent(*home);
}

Routine SlotsTutorial::OverlayFadeInCoroutine(Ref<Object> target, bool isTransparent, float duration) {
    // 1. A clear cover over the screen, under the tutorial's own layers, keeps presses from what lies below.
    Object& parent = Owner().Parent() ? *Owner().Parent() : Owner();
    Object& input = parent.AddChild("InputOverlay").Stretch();
    input.Add<CutoutImage>().SetColor(CLEAR);
    Lift(input, m_baseOrder + INPUT);
    m_inputOverlay = input;

    // 2. The darkness: round the target, or under it with the target lifted above.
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
