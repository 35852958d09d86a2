#include "roulette_strategies/run/sequence_preview.h"

#include "core/audio/sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette_strategies/rules/run.h"

namespace Quorvel::Casino {

namespace {

constexpr float DURATION = 0.25f;

} // namespace

std::vector<std::int64_t> SequencePreview::ShownValues() const {
    return RouletteStrategies::StripShownValues(values);
}

std::vector<bool> SequencePreview::LitValues() const {
    return RouletteStrategies::StripLitValues(strategyId, ShownValues().size());
}

void SequencePreview::Init(const std::vector<std::int64_t>& sequence) {
    StopAllRoutines();
    values = sequence;
    content->SetActive(true);
    Layout(0, -1);
    content->SetAlpha(0);
    TweenAlpha(*content, 1, DURATION);
}

/// Puts the shown values in their places; `popIn` is a slot that grows in after the move.
void SequencePreview::Layout(float seconds, int popIn) {
    const std::vector<std::int64_t> shown = ShownValues();
    const std::vector<bool> lit = LitValues();
    const int count = int(shown.size());
    const bool withDots = values.size() > SLOTS;
    const float width =
        withDots ? 4 * itemWidth + 2 * arrowWidth + dotsWidth : count * itemWidth + std::max(count - 1, 0) * arrowWidth;
    TweenWidth(*content, std::max(width, 1.f), seconds);

    float x = -width / 2;
    const auto place = [&](Object& object, float w, bool grow) {
        const float at = x + w / 2;
        x += w;
        object.SetActive(true);
        Tweens::Kill(object);
        if (seconds <= 0) {
            object.SetLocalX(at).SetScale(grow ? 0.f : 1.f).SetAlpha(grow ? 0 : 1);
        } else {
            TweenLocalMoveX(object, at, seconds);
            if (!grow) TweenScale(object, 1, seconds), TweenAlpha(object, 1, seconds);
        }
    };
    int arrow = 0;
    for (int i = 0; i < SLOTS; ++i) {
        Item& item = items[i];
        if (i >= count) {
            item.root->SetActive(false);
            continue;
        }
        if (withDots && i == 2) place(*dots, dotsWidth, false);
        item.value->SetText(FormatRoulette::GetFormattedMoney(shown[i]));
        item.lit->SetActive(lit[i]);
        place(*item.root, itemWidth, i == popIn);
        if (i + 1 < count && !(withDots && i == 1)) place(*arrows[arrow++], arrowWidth, false);
    }
    if (!withDots) dots->SetActive(false);
    for (; arrow < int(arrows.size()); ++arrow) arrows[arrow]->SetActive(false);
    if (popIn >= 0 && popIn < count) {
        Object& item = *items[popIn].root;
        TweenScale(item, 1, DURATION).SetEase(Ease::OutBack).SetDelay(seconds);
        TweenAlpha(item, 1, DURATION).SetDelay(seconds);
    }
    if (count == 0) {
        TweenAlpha(*content, 0, std::max(seconds, 0.01f));
        TweenWidth(*content, 0, std::max(seconds, 0.01f));
    }
}

void SequencePreview::AddNumber(std::int64_t value) {
    values.push_back(value);
    RestartRoutine(&SequencePreview::AddNumberCoroutine);
}

Routine SequencePreview::AddNumberCoroutine() {
    co_await EndOfFrame();
    Sound::Play(*this, "ui/tick");
    Layout(DURATION, int(ShownValues().size()) - 1);
    co_await Seconds(DURATION);
    Sound::Play(*this, "roulette_strategies/bubble_open");
}

void SequencePreview::RemoveLastTwoNumbers() {
    const int shown = int(ShownValues().size());
    values.resize(values.size() >= 2 ? values.size() - 2 : 0);
    std::vector<int> pulsed;
    for (int i = std::max(shown - 2, 0); i < shown; ++i) pulsed.push_back(i);
    RestartRoutine(&SequencePreview::RemoveCoroutine, std::move(pulsed));
}

void SequencePreview::RemoveFirstAndLastNumber() {
    const int shown = int(ShownValues().size());
    if (values.size() >= 2)
        values = std::vector<std::int64_t>(values.begin() + 1, values.end() - 1);
    else
        values.clear();
    std::vector<int> pulsed{0};
    if (shown > 1) pulsed.push_back(shown - 1);
    RestartRoutine(&SequencePreview::RemoveCoroutine, std::move(pulsed));
}

Routine SequencePreview::RemoveCoroutine(std::vector<int> pulsed) {
    bool first = true;
    for (int slot : pulsed) {
        Object& item = *items[slot].root;
        Tweens::Kill(item);
        TweenScale(item, ITEMS_MAX_SCALE, DURATION / 2).SetEase(Ease::Flash);
        TweenScale(item, 0, DURATION).SetDelay(2 * DURATION);
        TweenAlpha(item, 0, DURATION).SetDelay(2 * DURATION);
        if (std::exchange(first, false)) Sound::Play(*this, "roulette_strategies/bubble_close");
    }
    co_await Seconds(0.85f);
    Sound::Play(*this, "ui/tick");
    Layout(DURATION, -1);
    co_await Seconds(DURATION);
}

} // namespace Quorvel::Casino
