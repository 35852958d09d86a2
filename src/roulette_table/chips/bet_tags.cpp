/*
 * Keeps one pop-up label per table position, built when that position first gets a stake and
 * reused from then on. Showing and hiding run as routines through the handle stored with each tag,
 * and a show routine ends by running the hide one. A shared flag for showing all tags decides how
 * long a shown tag stays up.
 */
#include "roulette_table/chips/bet_tags.h"

#include "core/util/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "roulette_table/rules/table_grid.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

constexpr float SCALE_MAX_BET_TAGS = 1.1f;
constexpr float HEIGHT_OVER_PILE = 30;
/// Any higher, and a tag would slip under the top bar.
constexpr float HIGHEST = Grid::TOP + 6;
constexpr float DURATION_SHOW = 0.25f, DURATION_HIDE = 0.15f, DURATION_FORCED_HIDE = 0.1f;
constexpr float DURATION_SHOWN = 1, DURATION_HELD = 100;

} // namespace

float BetTags::GetWidthSizeMultiplier(int64_t stake) {
    // From five digits up to nineteen.
    constexpr float FACTORS[] = {1,      1.2f,   1.325f, 1.425f, 1.525f, 1.65f, 1.75f, 1.85f,
                                 1.975f, 2.075f, 2.175f, 2.3f,   2.4f,   2.5f,  2.625f};
    // The digit count picks the factor: 12500 has five digits and takes the first, 1, while
    // 1000000 has seven and takes the third, 1.325. The clamp gives shorter stakes the first
    // factor too and keeps the index inside the table.
    return FACTORS[std::clamp(int(std::to_string(stake).size()), 5, 19) - 5];
}

void BetTags::ShowBetTag(int positionId, int64_t stake, Vec2 topOfPile) {
    if (stake <= 0) return ForcedHideBetTag(positionId);

    Tag& tag = m_tags[positionId];
    if (!tag.object) {
        tag.object = Instantiate(*canvasTags, prefabBetTag).SetName("Tag" + std::to_string(positionId));
        tag.object->SetScale(0).SetAlpha(0);
        // Read once, before the first SetWidth: later widths are multiples of it and would
        // otherwise compound.
        tag.templateWidth = tag.object->Size().x;
    }
    tag.hasStake = true;
    tag.object->At({topOfPile.x, std::min(topOfPile.y + HEIGHT_OVER_PILE, HIGHEST)});
    tag.object->SetWidth(tag.templateWidth * GetWidthSizeMultiplier(stake));
    tag.object->FindInChildren<Label>()->SetText(Format::GetMoney(stake));
    RestartRoutine(tag.routine, ShowBetTagAnimation(tag.object));
}

void BetTags::ForcedHideBetTag(int positionId) {
    // Looking up with find adds no entry for a position without a tag, so each entry in the map
    // has its object.
    const auto entry = m_tags.find(positionId);
    if (entry == m_tags.end()) return;
    Tag& tag = entry->second;
    tag.hasStake = false;
    RestartRoutine(tag.routine, HideBetTagAnimation(tag.object, DURATION_FORCED_HIDE));
}

void BetTags::ShowAllBetTags() {
    // The flag changes before the routines restart, because they read it to choose between holding
    // for 100 seconds and for 1.
    if (std::exchange(m_showsAllBetTags, true)) return;
    for (auto& [positionId, tag] : m_tags)
        if (tag.hasStake) RestartRoutine(tag.routine, ShowBetTagAnimation(tag.object));
}

void BetTags::HideAllBetTags() {
    if (!std::exchange(m_showsAllBetTags, false)) return;
    for (auto& [positionId, tag] : m_tags) RestartRoutine(tag.routine, HideBetTagAnimation(tag.object, DURATION_HIDE));
}

Routine BetTags::ShowBetTagAnimation(Ref<Object> tag) {
    tag->SetActive(true).SetAsLastSibling();
    TweenScale(*tag, SCALE_MAX_BET_TAGS, DURATION_SHOW).SetEase(Ease::OutBack);
    TweenAlpha(*tag, 1, DURATION_SHOW).SetEase(Ease::OutBack);
    co_await Seconds(m_showsAllBetTags ? DURATION_HELD : DURATION_SHOWN);
    co_await HideBetTagAnimation(tag, DURATION_HIDE);
}

Routine BetTags::HideBetTagAnimation(Ref<Object> tag, float duration) {
    TweenScale(*tag, 0, duration);
    TweenAlpha(*tag, 0, duration);
    co_await Seconds(duration);
    tag->SetActive(false);
}

} // namespace Quorvel::Casino::RouletteTable
