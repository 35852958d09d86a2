#include "roulette_strategies/run/sequence_preview.h"

#include "core/audio/sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "roulette/format_roulette.h"
#include "roulette_strategies/rules/run.h"

#include <algorithm>

namespace Quorvel::Casino::RouletteStrategies {

namespace {

constexpr float DURATION = 0.25f;
/// New bubbles wait this long, or twice as long, before they grow out of the centre.
constexpr float DURATION_STAGGER = 0.05f;

int Same(int index, int) {
    return index;
}
int WithoutLastTwo(int index, int oldCount) {
    return index < oldCount - 2 ? index : -1;
}
int WithoutFirstAndLast(int index, int oldCount) {
    return index >= 1 && index <= oldCount - 2 ? index - 1 : -1;
}

void Grow(Object& object, float x, float seconds, float delay) {
    Tweens::Kill(object);
    TweenLocalMoveX(object, x, seconds).SetDelay(delay);
    TweenScale(object, 1, seconds).SetDelay(delay);
    TweenAlpha(object, 1, seconds).SetDelay(delay);
}

/// Slides under the strip's centre, shrinking, and is gone.
void Leave(Object& object, float seconds) {
    Tweens::Kill(object);
    TweenLocalMoveX(object, 0, seconds);
    TweenScale(object, 0, seconds);
    TweenAlpha(object, 0, seconds).OnComplete(object, [&object] { object.SetActive(false); });
}

} // namespace

std::vector<std::int64_t> SequencePreview::ShownValues() const {
    return RouletteStrategies::StripShownValues(values);
}

std::vector<bool> SequencePreview::LitValues() const {
    return RouletteStrategies::StripLitValues(strategyId, ShownValues().size());
}

SequencePreview::Places SequencePreview::PlacesOf(int count) const {
    Places places;
    places.dots = count > SLOTS;
    places.indexes = places.dots ? std::vector<int>{0, 1, count - 2, count - 1} : std::vector<int>{};
    for (int i = 0; !places.dots && i < count; ++i) places.indexes.push_back(i);
    const int shown = int(places.indexes.size());
    places.width = places.dots ? 4 * itemWidth + 2 * arrowWidth + dotsWidth
                               : float(shown) * itemWidth + float(std::max(shown - 1, 0)) * arrowWidth;
    float x = -places.width / 2;
    for (int i = 0; i < shown; ++i) {
        if (places.dots && i == 2) x += dotsWidth;
        places.items.push_back(x + itemWidth / 2);
        x += itemWidth;
        const bool arrow = i + 1 < shown && !(places.dots && i == 1);
        places.arrows.push_back(arrow ? x + arrowWidth / 2 : NO_ARROW);
        if (arrow) x += arrowWidth;
    }
    return places;
}

void SequencePreview::Settle() {
    const Places places = PlacesOf(int(values.size()));
    const std::vector<bool> lit = LitValues();
    content->SetWidth(std::max(places.width, 1.f));
    for (int k = 0; k < POOL; ++k) {
        Item& item = items[k];
        Object& arrow = *arrows[k];
        Tweens::Kill(*item.root);
        Tweens::Kill(arrow);
        const bool used = k < int(places.indexes.size());
        m_itemIndex[k] = used ? places.indexes[k] : -1;
        item.root->SetActive(used);
        if (used) {
            item.root->SetLocalX(places.items[k]).SetScale(1).SetAlpha(1);
            item.value->SetText(FormatRoulette::GetFormattedMoney(values[std::size_t(places.indexes[k])]));
            item.lit->SetActive(lit[k]);
        }
        const bool arrowUsed = used && places.arrows[k] != NO_ARROW;
        m_arrowIndex[k] = arrowUsed ? places.indexes[k] : -1;
        arrow.SetActive(arrowUsed);
        if (arrowUsed) arrow.SetLocalX(places.arrows[k]).SetScale(1).SetAlpha(1);
    }
    Tweens::Kill(*dots);
    dots->SetActive(places.dots);
    if (places.dots) dots->SetLocalX(0).SetScale(1).SetAlpha(1);
}

void SequencePreview::Init(const std::vector<std::int64_t>& sequence) {
    StopAllRoutines();
    values = sequence;
    Tweens::Kill(*content);
    content->SetActive(true).SetAlpha(0);
    Settle();
    const float width = content->Size().x;
    content->SetWidth(0);
    TweenWidth(*content, width, DURATION / 2);
    TweenAlpha(*content, 1, DURATION);
}

Routine SequencePreview::Reflow(int oldCount, Remap remap, int popIn, Stagger stagger) {
    const Places places = PlacesOf(int(values.size()));
    const auto placeOf = [&places](int index) {
        return int(std::ranges::find(places.indexes, index) - places.indexes.begin());
    };
    // 1. Items that stay, by their place in the new strip; the others go.
    std::array<int, POOL> itemAt = UNUSED;
    std::array<float, POOL> startX{};
    std::array<bool, POOL> busy{};
    for (int k = 0; k < POOL; ++k) {
        if (m_itemIndex[k] < 0) continue;
        const int index = remap(m_itemIndex[k], oldCount);
        const int place = index < 0 ? SLOTS : placeOf(index);
        Object& item = *items[k].root;
        busy[k] = true;
        if (place < int(places.indexes.size())) {
            itemAt[place] = k, startX[place] = item.LocalPosition().x;
        } else if (item.Scale().x > 0) {
            Leave(item, DURATION);
        } else {
            item.SetActive(false);
        }
    }
    // 2. An arrow goes with its bubble, or where its new place has none.
    for (int k = 0; k < POOL; ++k) {
        const int index = m_arrowIndex[k] < 0 ? -1 : remap(m_arrowIndex[k], oldCount);
        const int place = index < 0 ? SLOTS : placeOf(index);
        if (m_arrowIndex[k] >= 0 && (place >= int(places.arrows.size()) || places.arrows[place] == NO_ARROW))
            Leave(*arrows[k], DURATION);
    }

    // 3. The places whose bubble grows anew, and so how long each waits.
    int toGrow = 0;
    for (int place = 0; place < int(places.indexes.size()); ++place)
        toGrow += itemAt[place] < 0 && places.indexes[place] != popIn;
    float longestDelay = 0;

    // 4. The strip takes its new width. A bubble that stays slides to its place; a new one grows out of the middle,
    // one after the other unless they come together, and the new last value pops in at its own place.
    Tweens::Kill(*content);
    TweenWidth(*content, std::max(places.width, 1.f), DURATION);
    if (places.indexes.empty()) TweenAlpha(*content, 0, DURATION);
    int grown = 0;
    for (int place = 0; place < int(places.indexes.size()); ++place) {
        const int index = places.indexes[place];
        float delay = 0;
        if (itemAt[place] >= 0) {
            Object& item = *items[itemAt[place]].root;
            Tweens::Kill(item);
            TweenLocalMoveX(item, places.items[place], DURATION);
        } else {
            const int k = int(std::ranges::find(busy, false) - busy.begin());
            if (k >= POOL) continue;
            busy[k] = true;
            itemAt[place] = k;
            Item& item = items[k];
            item.value->SetText(FormatRoulette::GetFormattedMoney(values[std::size_t(index)]));
            item.lit->SetActive(false);
            Tweens::Kill(*item.root);
            if (index == popIn) {
                // The new last value waits at its own place for the others to make room.
                item.root->SetActive(true).SetLocalX(places.items[place]).SetScale(0).SetAlpha(0);
                TweenScale(*item.root, 1, DURATION).SetEase(Ease::OutBack).SetDelay(DURATION);
                TweenAlpha(*item.root, 1, DURATION).SetDelay(DURATION);
                startX[place] = places.items[place];
            } else {
                delay = DURATION_STAGGER * float(stagger == Stagger::Together ? 1 : toGrow - grown);
                ++grown;
                longestDelay = std::max(longestDelay, delay);
                item.root->SetActive(true).SetLocalX(0).SetScale(0).SetAlpha(0);
                Grow(*item.root, places.items[place], DURATION, delay);
                startX[place] = 0;
            }
        }
        if (places.arrows[place] == NO_ARROW) continue;
        // 5. An arrow that stays moves with its bubble; a new one comes out from behind it.
        int arrow = -1;
        for (int k = 0; k < POOL && arrow < 0; ++k)
            if (m_arrowIndex[k] >= 0 && remap(m_arrowIndex[k], oldCount) == index) arrow = k;
        if (arrow >= 0) {
            Tweens::Kill(*arrows[arrow]);
            TweenLocalMoveX(*arrows[arrow], places.arrows[place], DURATION);
            continue;
        }
        for (int k = 0; k < POOL && arrow < 0; ++k)
            if (m_arrowIndex[k] < 0 && !arrows[k]->IsActiveSelf()) arrow = k;
        if (arrow < 0) continue;
        m_arrowIndex[arrow] = -2; // Taken for this change.
        arrows[arrow]->SetActive(true).SetLocalX(startX[place] + (itemWidth + arrowWidth) / 2).SetScale(0).SetAlpha(0);
        // Arrows come out at once, ahead of their bubbles.
        Grow(*arrows[arrow], places.arrows[place], DURATION, 0);
    }
    // 6. The dots show that the strip goes on beyond what fits.
    const bool hadDots = dots->IsActiveSelf();
    if (places.dots && !hadDots) {
        dots->SetActive(true).SetLocalX(0).SetScale(0).SetAlpha(0);
        Grow(*dots, 0, DURATION, 0);
    } else if (!places.dots && hadDots) {
        Leave(*dots, DURATION);
    }
    if (!places.indexes.empty()) Sound::Play(*this, "ui/tick");

    // 7. Once the last bubble has grown, and the popped one has opened with its sound, the strip rests.
    co_await Seconds(DURATION + longestDelay);
    if (popIn >= 0) {
        Sound::Play(*this, "roulette_strategies/bubble_open");
        co_await Seconds(DURATION);
    }
    // Each bubble is now where its item of the same place rests: hand them over and light the bet.
    Settle();
    if (places.indexes.empty()) content->SetActive(false);
}

void SequencePreview::AddNumber(std::int64_t value) {
    StopAllRoutines();
    Settle();
    values.push_back(value);
    RestartRoutine(&SequencePreview::AddNumberCoroutine);
}

Routine SequencePreview::AddNumberCoroutine() {
    co_await EndOfFrame();
    co_await Reflow(int(values.size()) - 1, &Same, int(values.size()) - 1, Stagger::Together);
}

void SequencePreview::RemoveLastTwoNumbers() {
    StopAllRoutines();
    Settle();
    const int oldCount = int(values.size());
    values.resize(values.size() >= 2 ? values.size() - 2 : 0);
    RestartRoutine(&SequencePreview::RemoveCoroutine, oldCount, Remap(&WithoutLastTwo), Stagger::FromTheEnd);
}

void SequencePreview::RemoveFirstAndLastNumber() {
    StopAllRoutines();
    Settle();
    const int oldCount = int(values.size());
    if (values.size() >= 2)
        values = std::vector<std::int64_t>(values.begin() + 1, values.end() - 1);
    else
        values.clear();
    RestartRoutine(&SequencePreview::RemoveCoroutine, oldCount, Remap(&WithoutFirstAndLast), Stagger::Together);
}

Routine SequencePreview::RemoveCoroutine(int oldCount, Remap remap, Stagger stagger) {
    // The bubbles that go pulse and vanish first, with one sound for them all.
    bool first = true;
    for (int k = 0; k < POOL; ++k) {
        if (m_itemIndex[k] < 0 || remap(m_itemIndex[k], oldCount) >= 0) continue;
        Object& item = *items[k].root;
        Tweens::Kill(item);
        TweenScale(item, ITEMS_MAX_SCALE, DURATION / 2).SetEase(Ease::Flash);
        TweenScale(item, 0, DURATION).SetDelay(2 * DURATION);
        TweenAlpha(item, 0, DURATION).SetDelay(2 * DURATION);
        if (std::exchange(first, false)) Sound::Play(*this, "roulette_strategies/bubble_close");
    }
    co_await Seconds(0.85f);
    co_await Reflow(oldCount, remap, -1, stagger);
}

} // namespace Quorvel::Casino::RouletteStrategies
