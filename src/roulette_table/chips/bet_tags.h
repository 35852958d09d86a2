#pragma once

#include "engine/scene/object.h"

#include <map>

namespace Quorvel::Casino::RouletteTable {

/// The labels that pop up over a pile and tell its stake.
class BetTags : public Component {
public:
    /// In the space of the grid.
    WIRED(Object, canvasTags);
    /// Builds a tag, with a label somewhere inside.
    Template prefabBetTag;

    /// How much wider than the template a tag must be to hold that stake.
    static float GetWidthSizeMultiplier(int64_t stake);

    /// Shows the tag for a moment. A stake of 0 takes it away.
    void ShowBetTag(int positionId, int64_t stake, Vec2 topOfPile);
    void ForcedHideBetTag(int positionId);
    /// Brings back the tags of all piles, and holds them.
    void ShowAllBetTags();
    void HideAllBetTags();

private:
    struct Tag {
        Ref<Object> object;
        float templateWidth = 0;
        bool hasStake = false;
        RoutineHandle routine;
    };

    Routine ShowBetTagAnimation(Ref<Object> tag);
    Routine HideBetTagAnimation(Ref<Object> tag, float duration);

    std::map<int, Tag> m_tags;
    bool m_showsAllBetTags = false;
};

} // namespace Quorvel::Casino::RouletteTable
