/*
 * Builds the weekly challenges screen as a tree of objects and hands the controller references to
 * the parts that change. The controller is created first, because the lobby frame, the cards and
 * the dialog are all wired to it. The header, the row of cards and the gift strip then go on the
 * frame's page, while the confirmation dialog goes on the canvas itself. Labels whose text depends
 * on the player or the week are left empty here.
 */
#include "challenges/scene/challenges_scene.h"

#include "challenges/screen/challenge_item.h"
#include "challenges/screen/challenges_controller.h"
#include "core/defs/sorting_order.h"
#include "kit/dialog.h"
#include "kit/gauges.h"
#include "lobby/scene/screen_frame.h"

namespace Quorvel::Casino {
namespace {

constexpr Vec2 CARD_SIZE{540, 600};
// 60 more than a card's width, which leaves that gap between neighbours. The lit backing reaches
// 45 beyond its card, so it stops 15 short of the next one.
constexpr float CARD_STEP = 600;

// Shared by the cards and the change dialog: both hold whole sentences, which have to wrap inside
// a fixed box.
TextStyle Description() {
    TextStyle style = Styles::Plain(44);
    style.wrap = true;
    style.shadow = true;
    return style;
}

// The id sets both the card's place and the record it stands for. Places are counted from the
// middle card: ids 0, 1 and 2 land at x -600, 0 and 600.
ChallengeItem& BuildItem(Object& row, ChallengesController& controller, int id) {
    // One challenge's card, top to bottom.
    Object& card = AddGroup(row, "Challenge" + std::to_string(id), {CARD_STEP * float(id - 1), 0}, CARD_SIZE);
    ChallengeItem& item = card.Add<ChallengeItem>();
    item.m_controller = controller;
    item.m_id = id;

    // 1. The card, lit from behind while its reward waits to be claimed, and the reward in a medal.
    item.m_bgActive = AddPicture(card, "Lit", "challenges/card_lit", {0, 0}, CARD_SIZE + Vec2{90, 90}).Owner();
    // Added after the lit picture so that it covers all but a 45-unit rim of it.
    AddPicture(card, "Body", "challenges/card", {0, 0}, CARD_SIZE);

    Object& reward = AddGroup(card, "Reward", {0, 206}, {400, 190});
    item.m_reward = reward;
    AddPicture(reward, "Medal", "challenges/medal", {0, 0}, {360, 190});
    item.m_iconChip = AddIcon(reward, "IconChip", "item/coin", {-92, 4}, 96).Owner();
    item.m_textReward = AddLabel(reward, "Value", "", {46, 4}, {170, 84}, Styles::Gold(66, Align::Left));

    // 2. Where it is played, what it asks, and how far along it is.
    item.m_picture = AddIcon(card, "Picture", Sprite(), {0, 72}, 110);
    item.m_textInfo = AddLabel(card, "Info", "", {0, -50}, {460, 110}, Description());

    item.m_progress = AddProgressBar(card, "Progress", {0, -130}, {440, 44}, "kit/track_fill_green");
    // A child of the bar, so it is centred on the bar and moves with it.
    item.m_progressText = AddLabel(item.m_progress->Owner(), "Text", "", {0, 0}, {420, 40}, Styles::Outlined(30));

    // 3. Claim and change share a place: one while the reward waits, the other while the challenge runs. The tick marks
    //    one claimed.
    FacedButton& claim =
        AddButton(card, "Claim", {.text = Tr("claim"), .at = {0, -228}, .size = {360, 112}, .tone = Tone::Green});
    item.m_btnClaim = claim;

    FacedButton& change = AddButton(card, "Change", {.at = {0, -228}, .size = {360, 112}});
    // The face is filled by hand, as it needs a picture between two texts. The caption spans x
    // -160 to 60, the diamond 70 to 122, and the price ends at 176 of the face's 180, so a longer
    // caption has almost no room to grow.
    AddLabel(*change.face, "Text", Tr("challenges_change"), {-50, 0}, {220, 60}, Styles::Heading(40));
    AddIcon(*change.face, "Diamond", "item/diamond", {96, 0}, 52);
    item.m_textPrice = AddLabel(*change.face, "Price", "", {146, 0}, {60, 56}, Styles::Gold(44, Align::Left));
    item.m_btnChange = change;

    Object& check = AddPicture(card, "Done", "kit/round_green", {210, 240}, {104, 104}).Owner();
    AddIcon(check, "Check", "icon/check", {0, 0}, 60);
    item.m_checkMark = check;
    return item;
}

void BuildHeader(Object& page, ChallengesController& controller) {
    Object& header = AddPicture(page, "Week", "kit/pill", {0, 368}, {760, 96}).Owner();
    AddIcon(header, "Clock", "icon/clock", {-320, 0}, 60, Palette::GOLD);
    AddLabel(header, "Caption", Tr("challenges_ends_in"), {-160, 0}, {250, 60}, Styles::Muted(36, Align::Right));
    controller.m_countdownValue = AddLabel(header, "Countdown", "", {176, 0}, {360, 66}, Styles::Gold(50, Align::Left));
}

void BuildGift(Object& page, ChallengesController& controller) {
    Object& gift = AddPanel(page, "Gift", {0, -392}, {1240, 130}, "kit/panel_soft").Owner();
    // Taller than its 130-unit panel: raised by 10, it meets the bottom edge and stands 20 above
    // the top.
    controller.m_gift = AddIcon(gift, "Picture", "item/gift", {-520, 10}, 150).Owner();
    AddLabel(gift, "Caption", Tr("challenges_complete_all"), {-180, 0}, {480, 70}, Styles::Heading(36, Align::Left));
    // The reward tables give chips in their first entry and diamonds in the other three, so the
    // controller needs the icon as well as the amount.
    controller.m_giftIcon = AddIcon(gift, "Icon", "item/coin", {130, 0}, 60);
    controller.m_giftValue = AddLabel(gift, "Value", "", {270, 0}, {200, 64}, Styles::Gold(48, Align::Left));
    controller.m_claimedValue = AddLabel(gift, "Claimed", "", {0, 0}, {160, 50}, Styles::Muted(30, Align::Right));
    // Replaces the centred position given above with one 30 units in from the panel's right edge.
    controller.m_claimedValue->Owner().Dock(Edge::RIGHT, {-30, 0});
}

void BuildDialog(Object& canvas, ChallengesController& controller) {
    Dialog& dialog = AddDialog(canvas, "ChangeDialog",
                               {.size = {900, 520}, .title = Tr("challenges_change_title"), .closable = true});
    controller.m_dialogChange = dialog;
    Object& panel = *dialog.panel;
    AddLabel(panel, "Info", Tr("challenges_change_info"), {0, 90}, {760, 120}, Description());
    Object& price = AddPicture(panel, "Price", "kit/well", {0, -40}, {300, 100}).Owner();
    AddIcon(price, "Diamond", "item/diamond", {-60, 0}, 70);
    controller.m_dialogChangeValue.emplace_back(
        AddLabel(price, "Value", "", {50, 0}, {120, 76}, Styles::Gold(64, Align::Left)));
    controller.m_btnChangeChallenge = AddButton(
        panel, "Confirm", {.text = Tr("challenges_change"), .at = {0, -170}, .size = {380, 112}, .tone = Tone::Green});
}

} // namespace

void BuildChallengesScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Challenges", SortingOrder::LOBBY_SCREEN);
    ChallengesController& controller = canvas.Add<ChallengesController>();
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, controller, Tr("shop_challenges"), "venue/backdrop_2");
    controller.m_total = frame.total;
    controller.m_diamonds = frame.diamonds;
    // Found by name beside the total's label, so this depends on the frame keeping an "Icon" under
    // the same parent. The diamonds' icon is found the same way.
    controller.m_totalIcon = frame.total.Owner().Parent()->Child("Icon");
    controller.m_totalDiamondsIcon = frame.diamonds.Owner().Parent()->Child("Icon");

    BuildHeader(frame.page, controller);
    // Wide enough for three steps of 600; another card would need a new width and new centring in
    // BuildItem.
    Object& row = AddGroup(frame.page, "Challenges", {0, 0}, {1800, CARD_SIZE.y});
    for (int id = 0; id < ChallengesDefs::TOTAL_CHALLENGES; ++id)
        controller.m_challengeItems[std::size_t(id)] = BuildItem(row, controller, id);
    BuildGift(frame.page, controller);
    BuildDialog(canvas, controller);
}

} // namespace Quorvel::Casino
