#pragma once

#include "core/effects/flight.h"
#include "core/flow/run_state.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "lobby/lobby_screen_controller.h"

namespace Quorvel {
class Label;
class ScrollView;
} // namespace Quorvel

namespace Quorvel::Casino {

class ProgressBarCheckPoint;
class RoyalPassItem;
class RoyalPassSprites;

/// The royal pass screen: fifty steps on a scrolling bar that fills to the player's progress, and the claims.
class RoyalPassController : public LobbyScreenController {
public:
    static constexpr float PROGRESS_MIN_WIDTH = 56;
    static constexpr float DURATION_PROGRESS_INTRO = 0.5f;
    static constexpr float DURATION_SHOW_BTN = 0.3f;
    static constexpr float DURATION_HIDE_BTN = 0.15f;

    /// The track holds still: it takes no claim and no info press, and does not scroll. Set while the bar grows as
    /// the screen opens and for a moment after each claim. The lobby keeps its own input lock beside it.
    static inline bool trackLocked = false;
    /// Set while no screen object is enabled.
    static inline bool closedFlag = false;
    static inline const bool runStateKept = RunState::Keep(trackLocked, closedFlag);

    WIRED(Label, m_total);
    WIRED(Label, m_diamonds);
    WIRED(Object, m_totalIcon);
    WIRED(ScrollView, scrollRect);
    WIRED(Object, scrollRectCenterPosition);
    WIRED(Object, itemsList);
    /// Builds one step.
    std::function<RoyalPassItem&(Object& list, int step)> itemPrefab;
    WIRED(RoyalPassSprites, m_royalPassSprites);
    std::vector<Ref<Object>> progress;
    WIRED(Label, progressValue);
    std::vector<Ref<ProgressBarCheckPoint>> progressBarCheckPoints;
    std::vector<Ref<Object>> progressBarScalePoints;
    /// The bar's stretch of each step, holding its ticks and checkpoint.
    std::vector<Ref<Object>> progressBarSteps;
    WIRED(Object, progressTrophy);
    WIRED(Object, royalPassInfoBubble);
    bool INTRO_ANIMATION_EVERYTIME = false;
    /// The width of one step.
    float itemWidth = 300;

    std::vector<Ref<RoyalPassItem>> items;
    int currentProgress = 0;
    bool progressIntroActive = false;

    // For the items, by step. An emoji reward's picture is the emoji drawn for its slot, drawn now if need be.
    Sprite GetFreePassRewardSprite(int id, int emojiId) { return GetPassRewardSprite(false, id, emojiId); }
    Sprite GetPremiumPassRewardSprite(int id, int emojiId) { return GetPassRewardSprite(true, id, emojiId); }
    static float GetFreePassRewardScale(int id);
    static float GetPremiumPassRewardScale(int id);
    static Vec2 GetFreePassRewardPos(int id);
    static Vec2 GetPremiumPassRewardPos(int id);
    /// The reward's id on its track, or -1 for none.
    static int GetFreeRewardPointer(int id);
    static int GetPremiumRewardPointer(int id);
    void DisableScrollAndPress(bool enableAfterDelay);
    void EnableScrollAndPress();
    void PlaySoundClick();
    void PlaySoundClaim();
    void SetChipsStartPosition(FlightEnd from) { chipsStartPos = std::move(from); }
    /// The record holds the chips already; the flight shows them arriving.
    void ReceiveChips(std::int64_t value);

    void PressdBtnRoyalPassInfo();
    void PressedRoyalPass();

protected:
    void OnScreenLoaded() override;
    void OnScreenClosed() override;
    void OnScreenReloaded() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    Sprite GetPassRewardSprite(bool premium, int id, int emojiId);
    void Init();
    void CreateItems();
    void InitItems(bool delay);
    void HideInfoBubble(bool instant);
    void InitProgress();
    void SetProgress();
    void SetBarWidth(float width);
    void ClampContent();
    /// Shows only the steps in view and next to it.
    void Cull();
    Routine ProgressIntroAnimation();
    Routine DisableForAWhile();
    Routine CenterOnTrophyCountdown();
    Routine ShowInfoBubble();

    Vec2 progressSize{0, 0};
    bool disabledRoyalPassInfoBubbleHide = false;
    bool centerOnTrophyFlag = false;
    FlightEnd chipsStartPos{Vec2{0, 0}};
    bool m_built = false;
};

} // namespace Quorvel::Casino
