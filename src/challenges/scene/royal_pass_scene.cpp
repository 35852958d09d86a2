#include "challenges/scene/royal_pass_scene.h"

#include "challenges/royal_pass/rules/royal_pass_defs.h"
#include "challenges/royal_pass/screen/check_mark_script.h"
#include "challenges/royal_pass/screen/emoji_sprites.h"
#include "challenges/royal_pass/screen/progress_bar_check_point.h"
#include "challenges/royal_pass/screen/royal_pass_controller.h"
#include "challenges/royal_pass/screen/royal_pass_item.h"
#include "challenges/royal_pass/screen/royal_pass_sprites.h"
#include "challenges/royal_pass/widget/profile_royal_pass_script.h"
#include "core/avatar/avatar_view.h"
#include "core/defs/sorting_order.h"
#include "engine/animation/particles.h"
#include "engine/scene/screen.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "kit/badge.h"
#include "kit/buttons.h"
#include "kit/gauges.h"
#include "lobby/scene/screen_frame.h"

namespace Quorvel::Casino {
namespace {

using namespace RoyalPassDefs;

constexpr float ITEM_WIDTH = 300;
constexpr float VIEW_HEIGHT = 880;
constexpr float BAR_Y = 0;
// The two tracks stand apart so that the bar between them holds its checkpoints and, above them, the progress marker.
constexpr float FREE_Y = 255;
constexpr float PREMIUM_Y = -248;
constexpr float CONTENT_WIDTH = ITEM_WIDTH * TOTAL_REWARDS;

/// The centre of a step, measured from the centre of the content.
float StepX(int step) {
    return ITEM_WIDTH * (float(step) + 0.5f) - CONTENT_WIDTH / 2;
}

TextStyle Caption(float size) {
    TextStyle style = Styles::Heading(size);
    style.outline = 0.06f;
    style.letterSpacing = 0;
    return style;
}

/// An avatar item's view of `side` on a mannequin: its stand behind the view, and for clothes its body, drawn inside
/// the clothes' outline so that it fills what they leave open and never shows around the figure.
struct Mannequin {
    std::array<Ref<Object>, 2> parts;
    Ref<AvatarView> view;
};
Mannequin AddMannequin(Object& parent, std::string name, float side, const std::string& prefix = "") {
    Object& stand =
        AddPicture(parent, prefix + "Mannequin", "challenges/mannequin", {0, -side * 0.15f}, {side, side}).Owner();
    AvatarView& view = AvatarView::AddTo(parent, std::move(name), {0, 0}, side);
    Object& body =
        AddPicture(view.AddUnderClothes("UnderClothes"), prefix + "MannequinBody", "challenges/mannequin_clothes")
            .Owner();
    // The form's torso over the lower half of the frame, where clothes are drawn.
    body.SetAnchors({-0.3f, -0.6f}, {1.3f, 0.8f});
    return {{stand, body}, view};
}

/// Steps scrolled past the track captions fade as they go, rather than being cut at a hard edge.
class StepsEdgeFade : public Component {
public:
    Ref<Object> items;

private:
    void Awake() override { Screen::LayOut(*this, &StepsEdgeFade::Fade); }
    void LateUpdate() override { Fade(); }
    void Fade() {
        const float edge = Owner().WorldRect().min.x;
        for (int i = 0; i < items->ChildCount(); ++i) {
            Object& step = items->Child(i);
            const Rect rect = step.WorldRect();
            const float width = rect.Size().x;
            if (width <= 0) continue;
            // Gone by the time three fifths of it have passed the edge.
            const float cut = (edge - rect.min.x) / (width * 0.6f);
            const float alpha = 1 - std::clamp(cut, 0.f, 1.f);
            if (step.Alpha() != alpha) step.SetAlpha(alpha);
        }
    }
};

/// One track's half of a step.
RoyalPassItem::Track BuildTrack(Object& item, bool premium) {
    // One step's card on one track; the royal card is the taller.
    // 1. The card with its glow, and the reward's place: a picture, or a mannequin wearing an avatar item.
    RoyalPassItem::Track track;
    const Vec2 size = premium ? Vec2{270, 380} : Vec2{270, 300};
    Object& content = AddGroup(item, premium ? "Premium" : "Free", {0, premium ? PREMIUM_Y : FREE_Y}, size);
    track.content = content;
    track.effects = AddGlow(content, "Glow", {0, 30}, {300, 300}, premium ? Palette::GOLD : Palette::DIAMOND).Owner();
    AddPicture(content, "Body", premium ? "challenges/pass_royal" : "challenges/pass_free", {0, 0}, size);
    const float pictureY = premium ? 55 : 64;
    Object& picture = AddGroup(content, "Picture", {0, pictureY}, {200, 200});
    track.rewardImage = AddIcon(picture, "Image", Sprite(), {0, 0}, premium ? 170 : 130);
    Mannequin mannequin = AddMannequin(picture, "Item", premium ? 180 : 160);
    // A figure stands a little lower than an icon on the free track, its head clear of the card's rim.
    if (!premium)
        for (Object* part : {&mannequin.view->Owner(), mannequin.parts[0].Get()})
            part->At(part->AnchoredPosition() - Vec2{0, 19});
    track.manequin = mannequin.parts;
    track.rewardAvatar = mannequin.view;
    track.particles = AddGroup(content, "Sparkles", {0, pictureY}, {200, 170});
    track.particles->Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                                     .colors = {Palette::GOLD_LIGHT, Palette::GOLD},
                                                     .additive = true,
                                                     .rate = 3,
                                                     .lifetime = {1, 1.6f},
                                                     .speed = {10, 40},
                                                     .size = {18, 40}});

    // 2. Under the picture, the reward's name, or its amount of chips.
    const float textY = premium ? -78 : -46;
    // Inside the card's rims: a long name takes two lines rather than running from edge to edge.
    TextStyle description = Caption(premium ? 30 : 28);
    description.wrap = true;
    description.lineSpacing = 0.9f;
    track.descriptionText = AddLabel(content, "Description", "", {0, textY}, {240, 56}, description);
    Object& chips = AddGroup(content, "Chips", {0, textY}, {246, 56});
    track.descriptionChips = chips;
    track.iconChip = AddIcon(chips, "IconChip", "item/coin", {-84, 0}, 48).Owner();
    track.chipsValue = AddLabel(chips, "TextValue", "", {26, 0}, {170, 52}, Styles::Gold(38));

    // 3. The claim button, and the tick that draws itself once the reward is taken.
    FacedButton& claim = AddButton(content, "Claim",
                                   {.text = Tr("claim"),
                                    .at = {0, premium ? -146 : -112},
                                    .size = {210, 76},
                                    .tone = Tone::Green,
                                    .textSize = 34});
    track.btnClaim = claim;

    Object& check = AddPicture(content, "Check", "kit/round_green", {88, size.y / 2 - 44}, {80, 80}).Owner();
    Object& mask = AddLayer(check, "Mask");
    AddIcon(mask, "Mark", "icon/check", {0, 0}, 48);
    track.checkMark = check;
    track.checkMarkScript = check.Add<CheckMarkScript>();
    track.checkMarkScript->mask = mask;
    return track;
}

RoyalPassItem& BuildItem(Object& list, int step) {
    Object& item = AddGroup(list, "Place" + std::to_string(step), {StepX(step), 0}, {ITEM_WIDTH, VIEW_HEIGHT});
    RoyalPassItem& component = item.Add<RoyalPassItem>();
    // What is seen of the step, hidden while it is out of view.
    Object& view = AddLayer(item, "Step" + std::to_string(step));
    component.view = view;
    component.free = BuildTrack(view, false);
    component.premium = BuildTrack(view, true);
    return component;
}

ProgressBarCheckPoint& BuildCheckPoint(Object& bar, int step) {
    Object& point = AddGroup(bar, "Point" + std::to_string(step), {StepX(step), 0}, {76, 76});
    ProgressBarCheckPoint& checkPoint = point.Add<ProgressBarCheckPoint>();
    checkPoint.white = AddPicture(point, "Ahead", "kit/round_grey", {0, 0}, {76, 76}).Owner();
    checkPoint.black = AddPicture(point, "Reached", "kit/round_gold", {0, 0}, {76, 76}).Owner();
    checkPoint.text.emplace_back(AddLabel(point, "Value", "", {0, 0}, {60, 40}, Styles::Outlined(28)));
    return checkPoint;
}

void BuildBar(Object& content, RoyalPassController& controller) {
    Object& bar = AddGroup(content, "Bar", {0, BAR_Y}, {CONTENT_WIDTH, 90});
    AddPicture(bar, "Track", "kit/track", {0, 0}, {CONTENT_WIDTH, 40});
    Object& fill = AddPicture(bar, "Fill", "kit/track_fill", {0, 0}, {56, 32}).Owner().Dock(Edge::LEFT, {0, 0});
    controller.progress.emplace_back(fill);
    // Each step's stretch of the bar: its ticks and its checkpoint, hidden while out of view.
    for (int step = 0; step < TOTAL_REWARDS; ++step) {
        Object& stretch = AddLayer(bar, "Marks" + std::to_string(step));
        controller.progressBarSteps.emplace_back(stretch);
        for (int tick = step * TOTAL_VALUES_PER_REWARD; tick < (step + 1) * TOTAL_VALUES_PER_REWARD; ++tick) {
            const float x = ITEM_WIDTH / TOTAL_VALUES_PER_REWARD * float(tick + 1) - CONTENT_WIDTH / 2;
            controller.progressBarScalePoints.emplace_back(AddPicture(stretch, "Tick", "kit/rounded", {x, -34},
                                                                      {4, tick % 5 == 4 ? 16 : 9},
                                                                      Palette::LAVENDER.WithAlpha(0.6f))
                                                               .Owner());
        }
        controller.progressBarCheckPoints.emplace_back(BuildCheckPoint(stretch, step));
    }
    // The bar's far end, at the progress: a plate with the cup and the level, above the checkpoints and below the
    // free track's claim buttons, so that it covers neither a checkpoint's number nor a card.
    Object& trophy = AddGroup(bar, "Trophy", {0, 0}, {150, 150}).Anchor(Edge::LEFT);
    Object& plate = AddPicture(trophy, "Plate", "kit/pill", {0, 72}, {150, 56}).Owner();
    AddIcon(plate, "Cup", "item/trophy", {-44, 3}, 50);
    controller.progressValue = AddLabel(plate, "Value", "", {18, 0}, {84, 44}, Styles::Gold(34));
    controller.progressTrophy = trophy;
}

void BuildTrackCaptions(Object& page, RoyalPassController& controller) {
    Object& column = AddGroup(page, "Tracks", {0, 0}, {220, VIEW_HEIGHT}).Dock(Edge::LEFT, {16, -20});
    Object& free = AddPanel(column, "Free", {0, FREE_Y}, {200, 300}, "kit/panel_soft").Owner();
    AddIcon(free, "Icon", "item/star", {0, 50}, 100);
    AddLabel(free, "Caption", Tr("royal_pass_free"), {0, -60}, {180, 56}, Caption(38));
    Object& royal = AddPanel(column, "Royal", {0, PREMIUM_Y}, {200, 380}, "kit/panel").Owner();
    AddIcon(royal, "Icon", "item/crown", {0, 70}, 120);
    TextStyle gold = Styles::Gold(40);
    gold.upperCase = true;
    AddLabel(royal, "Caption", Tr("royal_pass_royal"), {0, -60}, {180, 56}, gold);

    FacedButton& info = AddRoundButton(column, "Info", "icon/info", {0, BAR_Y}, 96);
    info.onClick.Connect(controller, &RoyalPassController::PressdBtnRoyalPassInfo);
    Label& bubble = AddBubble(page, "InfoBubble", Tr("royal_pass_info"), {-380, BAR_Y - 20}, {760, 190}, Edge::LEFT);
    controller.royalPassInfoBubble = *bubble.Owner().Parent();
}

} // namespace

void BuildRoyalPassScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("RoyalPass", SortingOrder::LOBBY_SCREEN);
    RoyalPassController& controller = canvas.Add<RoyalPassController>();
    controller.m_royalPassSprites = canvas.Add<RoyalPassSprites>();
    canvas.Add<EmojiSprites>();
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, controller, Tr("royal_pass"), "venue/backdrop_3");
    controller.m_total = frame.total;
    controller.m_diamonds = frame.diamonds;
    controller.m_totalIcon = frame.total.Owner().Parent()->Child("Icon");
    controller.itemWidth = ITEM_WIDTH;

    const float viewWidth = 1920 - 250;
    ScrollView& view =
        AddScrollView(frame.page, "Steps", {125, -20}, {viewWidth, VIEW_HEIGHT}, Axis::Horizontal, CONTENT_WIDTH);
    view.movement = ScrollView::Movement::Clamped;
    // The steps run from the track captions to the right edge, however wide the screen.
    view.Owner().StretchAcross(Edge::CENTER, VIEW_HEIGHT).SetSizeDelta({viewWidth - 1920, VIEW_HEIGHT}).At({125, -20});
    controller.scrollRect = view;
    // A double tap anywhere on the steps brings the trophy back.
    view.onTouchDown.Connect(controller, &RoyalPassController::PressedRoyalPass);
    controller.scrollRectCenterPosition = AddGroup(view.Owner(), "Centre", {0, 0});
    Object& content = *view.content;
    BuildBar(content, controller);
    controller.itemsList = AddGroup(content, "Items", {0, 0}, content.Size()).Dock(Edge::LEFT);
    controller.itemPrefab = BuildItem;
    StepsEdgeFade& fade = view.Owner().Add<StepsEdgeFade>();
    fade.items = controller.itemsList;
    BuildTrackCaptions(frame.page, controller);
}

void BuildRoyalPassWidget(Object& mount) {
    // Units of the lobby's 3040-wide canvas: a text under 38 would read small.
    // Left to right: the trophies won, the way to the next checkpoint, the next reward. The plate, the caption and the
    // bar's fill each come in two looks, for the way there and for a reward ready to claim.
    ProfileRoyalPassScript& widget = mount.Add<ProfileRoyalPassScript>();
    widget.m_royalPassSprites = mount.Add<RoyalPassSprites>();
    for (int look = 0; look < 2; ++look) {
        widget.bg[std::size_t(look)] =
            AddPicture(mount, look ? "ReadyBg" : "Bg", look ? "challenges/widget_ready" : "challenges/widget", {0, 0},
                       {400, 170})
                .Owner();
    }
    // 1. The trophies.
    Object& trophy = AddGroup(mount, "Trophy", {-142, 0}, {110, 150});
    AddIcon(trophy, "Picture", "item/trophy", {0, 22}, 96);
    widget.progressValue.emplace_back(AddLabel(trophy, "Value", "", {0, -48}, {104, 48}, Styles::Gold(42)));

    for (int look = 0; look < 2; ++look)
        widget.infoText[std::size_t(look)] =
            AddLabel(mount, look ? "Ready" : "Next", Tr(look ? "royal_pass_ready" : "royal_pass_next"), {0, 34},
                     {196, 52}, look ? Styles::Gold(40) : Styles::Muted(38))
                .Owner();

    // 2. The bar, with a place for the checkpoint's marker at each distance from none to six trophies; further off,
    //    the marker is not shown.
    Object& scale = AddGroup(mount, "Scale", {0, -38}, {180, 56});
    AddPicture(scale, "Track", "kit/track", {0, 0}, {180, 22});
    for (int look = 0; look < 2; ++look)
        widget.progress[std::size_t(look)] =
            AddPicture(scale, look ? "ReadyFill" : "Fill", look ? "kit/track_fill_green" : "kit/track_fill", {-30, 0},
                       {116, 16})
                .Owner();
    for (int distance = 0; distance < 7; ++distance)
        widget.progressCheckPointPositions[std::size_t(distance)] =
            AddGroup(scale, "At" + std::to_string(distance), {62 - 16 * float(distance), 0});
    Object& marker = AddPicture(scale, "CheckPoint", "kit/round_grey", {62, 0}, {58, 58}).Owner();
    widget.progressCheckPoint = marker;
    widget.progressCheckPointValue.emplace_back(AddLabel(marker, "Value", "", {0, 0}, {54, 40}, Styles::Plain(38)));

    // 3. The next reward, as a picture or a mannequin on the free or the royal side.
    Object& next = AddGroup(mount, "NextReward", {146, 4}, {110, 110});
    widget.nextRewardEffects = AddGlow(next, "Glow", {0, 0}, {190, 190}).Owner();
    widget.nextRewardFree = AddIcon(next, "Free", Sprite(), {0, 0}, 100);
    widget.nextRewardRoyal = AddIcon(next, "Royal", Sprite(), {0, 0}, 100);
    Mannequin free = AddMannequin(next, "FreeItem", 110, "Free");
    Mannequin royal = AddMannequin(next, "RoyalItem", 110, "Royal");
    widget.nextRewardFreeManequin = free.parts;
    widget.nextRewardRoyalManequin = royal.parts;
    widget.nextRewardFreeItem = free.view;
    widget.nextRewardRoyalItem = royal.view;
    widget.iconNotification = AddBadge(mount);
}

} // namespace Quorvel::Casino
