#pragma once

#include "blackjack/table/bars.h"
#include "kit/dialog.h"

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

    Ref<Object> activeDialog;
    std::function<void()> dialogYes, dialogNo;
    Ref<Object> activeBubble;
    std::string bubbleId;
    std::function<void()> bubbleYes, bubbleNo;
};

/// The scene's analytics: nothing is sent, and lines are written only with the switch on.
namespace AnalyticsBlackjack {
inline bool debug = false;
void Custom(const std::string& name);
inline void TutorialStart() {
    Custom("tutorial_start");
}
inline void TutorialSkip() {
    Custom("tutorial_skip");
}
inline void TutorialComplete() {
    Custom("tutorial_complete");
}
} // namespace AnalyticsBlackjack

} // namespace Quorvel::Casino::Blackjack
