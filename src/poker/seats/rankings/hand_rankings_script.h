#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "poker/table/rules/hand.h"

namespace Quorvel::Casino::Poker {

class BetListScript;
class SoundsScript;

/// The text key of a combination's name.
const char* CombinationKey(int combination);

/// The list of the ten combinations, its button, and the strip with the cards of the player's own.
class HandRankingsScript : public Component {
public:
    WIRED(Object, overlay);
    WIRED(Object, list);
    /// By combination: what marks its row as the player's.
    std::array<Ref<Object>, PokerDefs::TOTAL_COMBINATIONS> selectors;
    WIRED(Object, playersCombination);
    std::array<Ref<Image>, 5> playersCombinationCards;
    WIRED(Object, button);
    WIRED(Label, btnText);
    WIRED(Object, btnArrow);
    WIRED(BetListScript, betList);
    WIRED(SoundsScript, sounds);

    /// Everything closed and unmarked at once.
    void Init();
    /// Marks the row. Strip and button follow, unless it is only a high card before the flop.
    void ShowCardsCombination(const Hand& hand, bool delay);
    void HideCardsCombination();
    void ShowHandRankingsList();
    void HideHandRankingsList();
    void HideAll();
    bool IsHandRankingsShown() const { return list->IsActiveSelf(); }
    /// The table allows the list only while a hand is being bet, and between hands.
    void SetListEnabled(bool enabled) { m_listEnabled = enabled; }

    void PressedBtnHandRankings();
    void PressedHandRankingsOverlay() { HideHandRankingsList(); }
    Object& Button() const { return *button; }

private:
    void Awake() override;
    void SetPlayersCombination(const Hand& hand);
    void ChangeBtnText(const char* key, float seconds);
    void SetBtnArrowRotation(float degrees);
    Vec2 FoldedList() const;
    Routine ShowCardsCombinationCoroutine(Hand hand, bool delay);

    bool m_listEnabled = false;
    bool m_listOpen = false;
    float m_listHeight = 1; // For the screen's shape.
};

} // namespace Quorvel::Casino::Poker
