/*
 * Serves the blackjack table's shared interface: sounds, the top bars' money, the side insets of
 * the safe area, and the dialogs and hint bubbles that ask Yes or No. Creating a question stores
 * its object and both callbacks; AnswerDialog or AnswerBubble forgets them first, starts the
 * object's removal and then runs the chosen callback, so a callback may open the next question. At
 * most one dialog and one bubble are current at a time. BubblePlace finds a bubble's place once,
 * with room for its wide form, and ExpandBubble may widen it later while holding the turn's timer.
 */
#include "blackjack/table/helper.h"

#include "blackjack/table/analytics.h"
#include "blackjack/table/blackjack_controller.h"
#include "blackjack/table/controls/custom_button.h"
#include "core/audio/sound.h"
#include "core/util/format.h"
#include "engine/base/console.h"
#include "engine/text/text_drawing.h"
#include "engine/tween/tween.h"
#include "kit/cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace Quorvel::Casino::Blackjack {
namespace {

constexpr Vec2 BUBBLE_SMALL{450, 170};
/// Narrow enough to stand between the discard tray and the dealer's ace.
constexpr Vec2 BUBBLE_EXPANDED{505, 190};
// The search reserves this width even for a bubble that opens small, so expanding it later covers
// nothing new.
constexpr float BUBBLE_WIDE = BUBBLE_EXPANDED.x;
/// Between a bubble and the edge of the cards it asks about.
constexpr float BUBBLE_GAP = 20;
/// How far above or below the cards' middle a bubble may stand when none fits beside them.
constexpr float BUBBLE_REACH = 320;
// Offsets run 0, 6, 12 and so on to 318, the last within BUBBLE_REACH, and are tried both up and
// down.
constexpr float BUBBLE_SEARCH_STEP = 6;

Rect Union(Rect a, Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Touching edges count as apart: a bubble that ends at x 505 does not collide with a piece that
// begins there.
bool Apart(const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

/// A world rectangle in the local space of `space`, which turns nothing.
Rect LocalRect(const Object& space, const Rect& world) {
    const Vec2 a = space.ToLocal(world.min), b = space.ToLocal(world.max);
    // Sorted again on each axis, because a mirrored space can swap the corners, and the overlap
    // tests need min below max.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// Points over the height of capitals all along a printed text's bent line, in the local space of `space`.
std::vector<Vec2> LetterPoints(const Object& printed, const Object& space) {
    std::vector<Vec2> points;
    const Label* words = printed.Find<Label>();
    if (!words) return points;
    const float size = words->FittedSize(), cap = 0.7f * size;
    // The natural width shrinks with the fitted size and stops at the object's width: 500 at style
    // size 50, fitted to 40, gives 400.
    const float width = std::min(words->PreferredSize().x * size / words->Style().size, printed.Size().x);
    // Samples stand 8 units apart in three rows, so a width of 80 gives 11 columns and 33 points.
    for (float u = -width / 2; u <= width / 2; u += 8)
        for (const float h : {0.f, cap / 2, cap}) {
            // Lowers the points by half the height of capitals: with a cap of 28, the rows at 0,
            // 14 and 28 become -14, 0 and 14 on a straight line.
            const Vec2 letter = BentPlacement(u, words->Style().bend).Point({u, h}) + Vec2{0, -cap / 2};
            points.push_back(space.ToLocal(printed.ToWorld(letter)));
        }
    return points;
}

} // namespace

const char* HelperBlackjack::Clip(Sounds sound) {
    // Indexed by the enum's value, so the order must follow Sounds exactly: an entry left out
    // would shift those after it and leave a null at the end. Sounds may share a clip, as TicketIn
    // and TicketOut do. Count is no valid argument, being one past the last entry.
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
    // Relies on Card1 to Card5 being consecutive in Sounds, values 3 to 7; a sound inserted among
    // them could be played as a card.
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
    // Leaves before the area is stored, so a window without width is tried again on the next
    // update rather than divided by.
    if (screen.x <= 0) return;
    lastSafeArea = area;
    // Pixels become fractions of the screen: an inset of 100 on each side of 2000 gives anchors
    // 0.05 and 0.95. A rect added after this has run is fitted only when the area next changes.
    for (const auto& rect : safeAreaTransforms)
        if (rect)
            rect->SetAnchors({area.min.x / screen.x, rect->AnchorMin().y},
                             {area.max.x / screen.x, rect->AnchorMax().y});
}

void HelperBlackjack::Update() {
    FitSafeArea();
    // One press settles one thing: an open dialog gets No, else an open bubble gets No, else it
    // acts as the lobby button.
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
    // An unanswered dialog is replaced without running either of its callbacks, which are
    // overwritten below.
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
    // The empty No callback is skipped by AnswerDialog, so declining just closes the dialog.
    CreateDialog("Quit", "Quit message",
                 [] {
                     if (BlackjackController::Self) BlackjackController::Self->PressedBtnLobby();
                 },
                 {});
}

void HelperBlackjack::AnswerDialog(bool yes) {
    if (!activeDialog) return;
    Object& dialog = *activeDialog;
    // Cleared first, so a second press while the dialog is going away does nothing.
    activeDialog = {};
    // The chosen callback moves to a local and both members are emptied before it runs; emptying
    // them afterwards would wipe the answers of a dialog that the callback opens.
    const auto callback = yes ? std::exchange(dialogYes, {}) : std::exchange(dialogNo, {});
    dialogYes = dialogNo = {};
    dialog.Get<Dialog>().Hide();
    // The object outlives Hide by 0.2 seconds and is held by reference, because activeDialog is
    // already empty.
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
    const auto [at, side] = BubblePlace(card, toRight ? 1.f : -1.f);
    // The holder sits on the hand's edge with the panel off to its side, so scaling the holder
    // from 0 makes the bubble grow out of the cards.
    holder.At(at);
    Image& panel =
        AddPanel(holder, "Panel", {side * (BUBBLE_SMALL.x / 2 + BUBBLE_GAP), 0}, BUBBLE_SMALL, "kit/panel_ivory");
    Object& body = panel.Owner();
    AddLabel(body, "Title", Tr(titleKey), {-60, 40}, {300, 60}, Styles::Ink(40));
    // The wide bubble leaves the explanation three lines between its left rim and the yes and no buttons, clear of
    // both, so no line of a long language runs into either.
    Label& info = AddLabel(body, "Info", Tr(infoKey), {-54, -32}, {364, 116}, Styles::Ink(26));
    // Present but transparent in the small form; ExpandBubble fades it in.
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
    // An id not yet recorded opens wide at once. This comes last because ExpandBubble reads
    // activeBubble and bubbleId.
    if (std::ranges::find(Record().openedBubbles, id) == Record().openedBubbles.end()) ExpandBubble();
}

std::pair<Vec2, float> HelperBlackjack::BubblePlace(const Object& card, float side) const {
    // 1. The cards asked about: the whole hand that the card lies in, so that the bubble leaves all of it in sight.
    const Object& space = *popups;
    // Starts from the card itself, so a card without a parent still gives an area; inactive
    // siblings do not widen it.
    Rect hand = card.WorldRect();
    if (const Object* cards = card.Parent())
        for (const Object* other : cards->Children())
            if (other->IsActiveInHierarchy()) hand = Union(hand, other->WorldRect());
    const Rect asked = LocalRect(space, hand);

    // 2. What a bubble must not cover: the screen's edges and its bars, the dealer's chips, the shoe, the tray, and
    //    every other card on the table. It would rather cover no printed word of the felt, and never part of one.
    const Vec2 halfScreen = Screen::WorldSize() / 2.f;
    Rect free = LocalRect(space, {-halfScreen, halfScreen});
    const Object* top = canvas->Find("TopBar");
    const Object* bottom = canvas->Find("BottomBar");
    if (top) free.max.y = std::min(free.max.y, LocalRect(space, top->WorldRect()).min.y);
    if (bottom) free.min.y = std::max(free.min.y, LocalRect(space, bottom->WorldRect()).max.y);
    std::vector<Rect> blocked;
    // The insurance band's words say what the questions are about: they are covered last of all.
    struct Printed {
        std::vector<Vec2> points;
        bool band = false;
    };
    std::vector<Printed> printed;
    if (const Object* table = canvas->Find("Content/Table")) {
        for (const char* name : {"Rack", "TrayBox", "ShoeBox"})
            if (const Object* piece = table->Find(name)) blocked.push_back(LocalRect(space, piece->WorldRect()));
        if (const Object* felt = table->Find("FeltWords"))
            for (const Object* words : felt->Children())
                printed.push_back({LetterPoints(*words, space), words->Name().starts_with("Insurance")});
    }
    // Cards are told apart by their parent, so the hand asked about is left out while the same
    // player's other hand still blocks the bubble.
    if (BlackjackController* game = BlackjackController::Self)
        for (const auto& player : game->players)
            for (const HandBlackjack* shown : {player->LeftHand.Get(), player->RightHand.Get()})
                if (shown && shown->Owner().IsActiveInHierarchy())
                    for (const auto& other : shown->cards)
                        if (other->Owner().Parent() != card.Parent())
                            blocked.push_back(LocalRect(space, other->Owner().WorldRect()));

    // 3. Each place beside the cards, from level with their middle outwards, on the side asked for and then on the
    //    other: the first that covers the fewest words in part, then the fewest words, then the fewest letters. Only
    //    where nothing fits beside the cards may the bubble stand above or below them.
    const float middle = asked.Center().y;
    std::optional<std::tuple<int, int, int, int, float>> best;
    // Stays as the answer if no place passes: level with the cards' middle on the side asked for,
    // whatever it covers there.
    std::pair<Vec2, float> chosen{{side > 0 ? asked.max.x : asked.min.x, middle}, side};
    for (const bool beside : {true, false})
        for (const float s : {side, -side}) {
            // Any place found ends the search, so the other side is tried only when the side asked
            // for has none, not when it merely covers words.
            if (best) break;
            const float edge = s > 0 ? asked.max.x : asked.min.x;
            // With the hand's right edge at 100 the bubble spans 120 to 625; to the left of an
            // edge at -100 it spans -625 to -120.
            const float inner = edge + s * BUBBLE_GAP, outer = inner + s * BUBBLE_WIDE;
            for (float dy = 0; dy <= BUBBLE_REACH; dy += BUBBLE_SEARCH_STEP)
                for (const float sign : {1.f, -1.f}) {
                    const float y = middle + sign * dy;
                    const Rect bubble{{std::min(inner, outer), y - BUBBLE_EXPANDED.y / 2},
                                      {std::max(inner, outer), y + BUBBLE_EXPANDED.y / 2}};
                    if (bubble.min.x < free.min.x || bubble.max.x > free.max.x || bubble.min.y < free.min.y ||
                        bubble.max.y > free.max.y)
                        continue;
                    // The bubble must still meet the hand's height: for cards from -80 to 80, its
                    // half height of 95 lets its middle move up to 175, so 174 is the last step
                    // that passes.
                    if (beside && (bubble.max.y < asked.min.y || bubble.min.y > asked.max.y)) continue;
                    if (std::ranges::any_of(blocked, [&bubble](const Rect& piece) { return !Apart(bubble, piece); }))
                        continue;
                    int band = 0, partly = 0, touched = 0, letters = 0;
                    for (const Printed& words : printed) {
                        const auto under =
                            std::ranges::count_if(words.points, [&bubble](Vec2 p) { return bubble.Contains(p); });
                        letters += int(under);
                        touched += under > 0 ? 1 : 0;
                        band += under > 0 && words.band ? 1 : 0;
                        // Some but not all points covered means a text is cut: 10 of 33 count
                        // here, while all 33 count only as touched.
                        partly += under > 0 && std::size_t(under) < words.points.size() ? 1 : 0;
                    }
                    // Compared from left to right, so (0, 0, 1, 33, 60) beats (0, 1, 1, 5, 0):
                    // hiding a text whole is better than cutting into it. The distance from the
                    // middle only settles ties.
                    const auto score = std::make_tuple(band, partly, touched, letters, dy);
                    // Strictly less, so of two equal places the one tried first stays, which is
                    // the upper one at the same distance.
                    if (!best || score < *best) {
                        best = score;
                        chosen = {{edge, y}, s};
                    }
                }
        }
    return chosen;
}

void HelperBlackjack::ExpandBubble() {
    if (!activeBubble) return;
    auto& opened = Record().openedBubbles;
    // A recorded id gets here through the More button, and that is reported; a first opening is
    // only recorded, so the next bubble with this id starts small.
    if (std::ranges::find(opened, bubbleId) != opened.end())
        AnalyticsBlackjack::Custom(bubbleId);
    else
        opened.push_back(bubbleId);
    Object& body = activeBubble->Child("Panel");
    // Hidden so that it cannot be pressed again: the panel's move below is relative, and a second
    // one would push it further out.
    body.Child("More").SetActive(false);
    HoldTimer(true);
    Label* info = body.Child("Info").Find<Label>();
    TweenSize(body, BUBBLE_EXPANDED, 0.25f).SetEase(Ease::OutExpo);
    // The panel grows about its centre, so the centre moves outwards by half the growth, 27.5:
    // from 245 to 272.5, which keeps the inner edge 20 from the hand. The sign of its position
    // tells the side it opened to.
    TweenAnchoredMoveX(
        body, body.AnchoredPosition().x + (body.AnchoredPosition().x > 0 ? 1 : -1) * (BUBBLE_WIDE - BUBBLE_SMALL.x) / 2,
        0.25f);
    for (const char* name : {"Yes", "No"}) {
        Object& button = body.Child(name);
        // The centre goes to 182.5, so a button 84 wide begins at 140.5, clear of the Info text
        // that ends at 128.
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

// CloseActiveBubble and the back key come through here as No, so they run the No callback too.
void HelperBlackjack::AnswerBubble(bool yes) {
    if (!activeBubble) return;
    Object& bubble = *activeBubble;
    // Cleared first, so another answer during the shrinking finds no bubble and no callback runs
    // twice.
    activeBubble = {};
    const auto callback = yes ? std::exchange(bubbleYes, {}) : std::exchange(bubbleNo, {});
    bubbleYes = bubbleNo = {};
    // Must come before the callback, which may open a question whose expanded hint holds the timer
    // again.
    HoldTimer(false);
    // The bubble lives on for 0.15 seconds while it shrinks, and should not catch presses in that
    // time.
    bubble.SetBlocksInput(false);
    TweenScale(bubble, 0, 0.15f).SetEase(Ease::InBack).OnComplete(bubble, [&bubble] { bubble.Destroy(); });
    if (callback) callback();
}

} // namespace Quorvel::Casino::Blackjack
