#pragma once

#include "blackjack/table/bars/top_bar.h"
#include "engine/scene/screen.h"
#include "kit/dialog.h"

#include <functional>

namespace Quorvel::Casino::Blackjack {

/// The table's sounds, dialogs, hint bubbles and back key.
class HelperBlackjack : public Component {
public:
    enum class Sounds {
        BetCheer,
        Bubble,
        Button,
        Card1,
        Card2,
        Card3,
        Card4,
        Card5,
        CardRotate,
        CardsPick,
        CardsPut,
        Chip,
        CutCardInsert,
        Jingle,
        LuckySlot,
        Menu,
        PiggyBreak,
        PiggyCoin,
        PiggyHammer,
        ResultBlackjack,
        ResultNegative,
        ResultPositive,
        Split,
        TicketIn,
        TicketOut,
        Wheel1,
        Wheel2,
        Wheel3,
        Click,
        Count
    };
    static const char* Clip(Sounds sound);

    static inline HelperBlackjack* Self = nullptr;
    WIRED(Object, canvas);
    WIRED(Object, popups);
    std::vector<Ref<TopBarBlackjack>> topBars;
    /// The rects kept inside the screen's safe area; only the side insets apply, each keeps its height.
    std::vector<Ref<Object>> safeAreaTransforms;
    /// The screen's safe area in pixels. A desktop window has neither notch nor rounded corners, so by default it is
    /// the whole screen; a device that cuts into the sides reports less.
    std::function<Rect()> safeArea = [] { return Rect{{0, 0}, Screen::Size()}; };
    Rect lastSafeArea;

    void PlaySound(Sounds sound);
    void PlayCardSound();
    static std::string FormatMoney(std::int64_t value);

    /// A question with Yes and No over a shade.
    void CreateDialog(const std::string& titleKey, const std::string& textKey, std::function<void()> yes,
                      std::function<void()> no);
    /// A hint next to a card that asks Yes or No. A new id opens wide; one seen before stays small with its info.
    void CreateBubble(const std::string& titleKey, const std::string& infoKey, Object& card, std::function<void()> yes,
                      std::function<void()> no, const std::string& id, bool toRight);
    bool HasActiveDialog() const { return bool(activeDialog); }
    bool HasActiveBubble() const { return bool(activeBubble); }
    void CloseActiveBubble() { AnswerBubble(false); }
    /// Asks whether to leave the table for the lobby; Yes leaves as the lobby button does.
    void ShowQuitDialog();
    void AnswerBubble(bool yes);
    void AnswerDialog(bool yes);
    void ExpandBubble();
    /// The turn's last seconds: the open question's No flashes.
    void FlashNoButton(float rate);

    void RegisterTopBar(TopBarBlackjack& bar) { topBars.push_back(bar); }
    void UpdateTopBars(bool animation);
    /// Fits the rects to the safe area when it has changed since the last fitting.
    void FitSafeArea();

private:
    void Awake() override {
        Self = this;
        Receive("ShowQuitDialog", &HelperBlackjack::ShowQuitDialog);
    }
    void OnDestroy() override {
        if (Self == this) Self = nullptr;
    }
    void Start() override { UpdateTopBars(false); }
    void Update() override;
    /// The turn's time stands while an expanded hint is open.
    void HoldTimer(bool hold);
    /// Where a bubble about a card stands, in the popups' space, and to which side of the card it opens.
    std::pair<Vec2, float> BubblePlace(const Object& card, float side) const;

    Ref<Object> activeDialog;
    std::function<void()> dialogYes, dialogNo;
    Ref<Object> activeBubble;
    std::string bubbleId;
    std::function<void()> bubbleYes, bubbleNo;
};

} // namespace Quorvel::Casino::Blackjack
