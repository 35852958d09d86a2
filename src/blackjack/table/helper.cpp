#include "blackjack/table/helper.h"

#include "blackjack/table/analytics.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/controls/custom_button.h"
#include "core/audio/sound.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/tween/tween.h"
#include "kit/cards.h"

#include <algorithm>
#include <array>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr Vec2 BUBBLE_SMALL{470, 170};
/// Low enough to stand between the insurance band and the dealer's chip rack.
constexpr Vec2 BUBBLE_EXPANDED{540, 190};
constexpr float BUBBLE_WIDE = BUBBLE_EXPANDED.x;
/// The height that the printed insurance band's words reach at their far end beside the dealer's cards. A bubble
/// beside a card above it stands on it, so that the band reads whole while the question is open.
constexpr float BAND_TOP = 154;
/// Between a bubble and the edge of the card it asks about.
constexpr float BUBBLE_GAP = 24;

} // namespace

const char* HelperBlackjack::Clip(Sounds sound) {
    static constexpr std::array<const char*, int(Sounds::Count)> CLIPS{"blackjack/bet_cheer",
                                                                       "ui/pop",
                                                                       "ui/toggle",
                                                                       "blackjack/card_1",
                                                                       "blackjack/card_2",
                                                                       "blackjack/card_3",
                                                                       "blackjack/card_4",
                                                                       "blackjack/card_5",
                                                                       "ui/card_flip",
                                                                       "blackjack/cards_pick",
                                                                       "blackjack/cards_put",
                                                                       "blackjack/chip",
                                                                       "blackjack/cut_card_insert",
                                                                       "ui/notify",
                                                                       "ui/reward",
                                                                       "ui/open",
                                                                       "ui/coins",
                                                                       "ui/coin",
                                                                       "ui/denied",
                                                                       "blackjack/result_blackjack",
                                                                       "blackjack/result_negative",
                                                                       "blackjack/result_positive",
                                                                       "blackjack/split",
                                                                       "ui/whoosh",
                                                                       "ui/whoosh",
                                                                       "ui/tick",
                                                                       "ui/tick",
                                                                       "ui/tick",
                                                                       "ui/click"};
    return CLIPS[std::size_t(sound)];
}

void HelperBlackjack::PlaySound(Sounds sound) {
    Sound::Play(*this, Clip(sound));
}

void HelperBlackjack::PlayCardSound() {
    PlaySound(Sounds(Random::Stream("blackjack").Range(int(Sounds::Card1), int(Sounds::Card5) + 1)));
}

std::string HelperBlackjack::FormatMoney(std::int64_t value) {
    return Format::GetMoney(value);
}

void HelperBlackjack::UpdateTopBars(bool animation) {
    for (const auto& bar : topBars)
        if (bar) bar->UpdateMoney(Record().money, animation);
}

void HelperBlackjack::FitSafeArea() {
    const Rect area = safeArea();
    if (area.min == lastSafeArea.min && area.max == lastSafeArea.max) return;
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0) return;
    lastSafeArea = area;
    for (const auto& rect : safeAreaTransforms)
        if (rect)
            rect->SetAnchors({area.min.x / screen.x, rect->AnchorMin().y},
                             {area.max.x / screen.x, rect->AnchorMax().y});
}

void HelperBlackjack::Update() {
    FitSafeArea();
    if (KeyPressed(Key::Back)) {
        if (activeDialog)
            AnswerDialog(false);
        else if (activeBubble)
            AnswerBubble(false);
        else if (BlackjackController::Self)
            BlackjackController::Self->PressedBtnLobby();
    }
}

void HelperBlackjack::CreateDialog(const std::string& titleKey, const std::string& textKey, std::function<void()> yes,
                                   std::function<void()> no) {
    if (activeDialog) activeDialog->Destroy();
    Dialog& dialog = AddDialog(*popups, "Dialog", {.size = {900, 520}, .title = Tr(titleKey)});
    AddGlow(*dialog.panel, "Glow", {0, 95}, {520, 260});
    AddCard(*dialog.panel, "Ace", CardSprite(KitCard(0)), {-40, 110}, 110).Owner().SetRotation(10);
    AddCard(*dialog.panel, "King", CardSprite(KitCard(12)), {40, 105}, 110).Owner().SetRotation(-8);
    AddLabel(*dialog.panel, "Text", Tr(textKey), {0, -45}, {760, 130}, Styles::Paragraph(40));
    // The dialog is drawn smaller than the table's art: its answers are made taller to stay a finger high.
    constexpr Vec2 ANSWER{300, 104};
    AddButton(*dialog.panel, "No", {.text = Tr("no"), .at = {-190, -170}, .size = ANSWER, .tone = Tone::Red})
        .onClick.Connect(*this, [this] { AnswerDialog(false); });
    AddButton(*dialog.panel, "Yes", {.text = Tr("yes"), .at = {190, -170}, .size = ANSWER, .tone = Tone::Green})
        .onClick.Connect(*this, [this] { AnswerDialog(true); });
    dialog.Show();
    activeDialog = dialog.Owner();
    dialogYes = std::move(yes);
    dialogNo = std::move(no);
    PlaySound(Sounds::Menu);
}

void HelperBlackjack::ShowQuitDialog() {
    CreateDialog("Quit", "Quit message",
                 [] {
                     if (BlackjackController::Self) BlackjackController::Self->PressedBtnLobby();
                 },
                 {});
}

void HelperBlackjack::AnswerDialog(bool yes) {
    if (!activeDialog) return;
    Object& dialog = *activeDialog;
    activeDialog = {};
    const auto callback = yes ? std::exchange(dialogYes, {}) : std::exchange(dialogNo, {});
    dialogYes = dialogNo = {};
    dialog.Get<Dialog>().Hide();
    Invoke(0.2f, [&dialog] { dialog.Destroy(); });
    PlaySound(Sounds::Menu);
    if (callback) callback();
}

void HelperBlackjack::CreateBubble(const std::string& titleKey, const std::string& infoKey, Object& card,
                                   std::function<void()> yes, std::function<void()> no, const std::string& id,
                                   bool toRight) {
    if (activeBubble) {
        // A question asked over an unanswered one replaces it, and the hint it held the time for with it.
        activeBubble->Destroy();
        HoldTimer(false);
    }
    Object& holder = AddGroup(*popups, "Bubble", {0, 0});
    const float side = toRight ? 1 : -1;
    // The bubble stands beside the card it asks about, level with it or above the insurance band, and a gap away
    // from its edge, so that the card stays in sight while the player answers.
    const Rect rect = card.WorldRect();
    holder.SetWorldPosition({side > 0 ? rect.max.x : rect.min.x, rect.Center().y});
    const Vec2 local = holder.AnchoredPosition();
    Image& panel =
        AddPanel(holder, "Panel", {side * (BUBBLE_SMALL.x / 2 + BUBBLE_GAP), 0}, BUBBLE_SMALL, "kit/panel_ivory");
    const float level = local.y > BAND_TOP ? std::max(local.y, BAND_TOP + BUBBLE_EXPANDED.y / 2) : local.y;
    holder.At({std::clamp(local.x, -640.f, 640.f), std::clamp(level, -160.f, 300.f)});
    Object& body = panel.Owner();
    AddLabel(body, "Title", Tr(titleKey), {-60, 40}, {300, 60}, Styles::Ink(40));
    // The wide bubble leaves the explanation three lines beside the yes and no buttons, so it keeps its size.
    Label& info = AddLabel(body, "Info", Tr(infoKey), {-60, -32}, {400, 116}, Styles::Ink(26));
    info.Owner().SetAlpha(0);
    AddRoundButton(body, "Yes", "icon/check", {150, 40}, 84, Tone::Green).onClick.Connect(*this, [this] {
        AnswerBubble(true);
    });
    AddRoundButton(body, "No", "icon/close", {150, -45}, 84, Tone::Red).onClick.Connect(*this, [this] {
        AnswerBubble(false);
    });
    FacedButton& more = AddRoundButton(body, "More", "icon/info", {-200, 45}, 60, Tone::Violet);
    more.onClick.Connect(*this, [this] { ExpandBubble(); });
    holder.SetScale(0);
    TweenScale(holder, 1, 0.25f).SetEase(Ease::OutBack);
    activeBubble = holder;
    bubbleId = id;
    bubbleYes = std::move(yes);
    bubbleNo = std::move(no);
    PlaySound(Sounds::Bubble);
    if (std::ranges::find(Record().openedBubbles, id) == Record().openedBubbles.end()) ExpandBubble();
}

void HelperBlackjack::ExpandBubble() {
    if (!activeBubble) return;
    auto& opened = Record().openedBubbles;
    if (std::ranges::find(opened, bubbleId) != opened.end())
        AnalyticsBlackjack::Custom(bubbleId);
    else
        opened.push_back(bubbleId);
    Object& body = activeBubble->Child("Panel");
    body.Child("More").SetActive(false);
    HoldTimer(true);
    Label* info = body.Child("Info").Find<Label>();
    TweenSize(body, BUBBLE_EXPANDED, 0.25f).SetEase(Ease::OutExpo);
    TweenAnchoredMoveX(
        body, body.AnchoredPosition().x + (body.AnchoredPosition().x > 0 ? 1 : -1) * (BUBBLE_WIDE - BUBBLE_SMALL.x) / 2,
        0.25f);
    for (const char* name : {"Yes", "No"}) {
        Object& button = body.Child(name);
        TweenAnchoredMoveX(button, BUBBLE_WIDE / 2 - 70, 0.25f);
    }
    body.Child("Title").At({-70, 58});
    if (info) TweenAlpha(info->Owner(), 1, 0.3f);
}

void HelperBlackjack::HoldTimer(bool hold) {
    if (BlackjackController::Self && BlackjackController::Self->topBar)
        BlackjackController::Self->topBar->timer->HoldForHint(hold);
}

void HelperBlackjack::FlashNoButton(float rate) {
    if (!activeBubble) return;
    if (Object* no = activeBubble->Find("Panel/No"))
        if (auto* button = no->Find<CustomButtonBlackjack>()) button->SetButtonFlash(rate);
}

void HelperBlackjack::AnswerBubble(bool yes) {
    if (!activeBubble) return;
    Object& bubble = *activeBubble;
    activeBubble = {};
    const auto callback = yes ? std::exchange(bubbleYes, {}) : std::exchange(bubbleNo, {});
    bubbleYes = bubbleNo = {};
    HoldTimer(false);
    bubble.SetBlocksInput(false);
    TweenScale(bubble, 0, 0.15f).SetEase(Ease::InBack).OnComplete(bubble, [&bubble] { bubble.Destroy(); });
    if (callback) callback();
}

} // namespace Quorvel::Casino::Blackjack
