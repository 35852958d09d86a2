#include "prizes/scene/prize_scene_parts.h"

#include "engine/animation/particles.h"
#include "kit/badge.h"
#include "kit/dialog.h"
#include "lobby/scene/screen_frame.h"
#include "prizes/shared/dialog_jackpot_raise.h"
#include "prizes/shared/page_fit.h"
#include "prizes/shared/prize_screen.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/shared/switch_items.h"

namespace Quorvel::Casino::Prizes {
namespace {

TextStyle Title(float size) {
    TextStyle style = Styles::Gold(size);
    style.font = Font::Slab;
    style.upperCase = true;
    style.shadow = true;
    return style;
}

void BuildRaiseDialog(Object& layer, PrizeScreen& screen) {
    // The dialog that raises a jackpot for diamonds, shut until asked for.
    // 1. A shade, and a press anywhere outside the body to close it.
    Object& root = AddLayer(layer, "RaiseDialog");
    DialogJackpotRaise& dialog = root.Add<DialogJackpotRaise>();
    screen.dialogJackpotRaise = dialog;
    dialog.m_controller = screen;
    dialog.rightDialogX = 480;
    Dialog& frame = MakeDialog(root, {.size = {1900, 1220},
                                      .title = Tr("prizes_raise_title"),
                                      .titleWidth = 1200,
                                      .titleDrop = 40,
                                      .closable = true,
                                      .closeSize = 160,
                                      .closeInset = Vec2(90, 70)});
    dialog.m_shadow = frame.shade->Owner();
    FacedButton& overlay = AddPressable(root, "Overlay", {0, 0}, {CANVAS_WIDTH, 2400});
    overlay.Owner().SetSiblingIndex(frame.shade->Owner().SiblingIndex() + 1);
    dialog.m_overlay = overlay;

    // 2. The panel: the title, the player's diamonds and a close button over them.
    Object& body = frame.panel->At({0, -40});
    dialog.m_content = body;
    dialog.m_diamonds = AddCounter(body, "Diamonds", {620, 420}, {420, 120}, "item/diamond");
    frame.closeButton->Owner().SetAsLastSibling();
    dialog.m_btnClose = *frame.closeButton;

    // 3. The jackpot now and after the raise, side by side with arrows between.
    const auto addSide = [&](const char* name, const char* key, float x, bool lit) -> Object& {
        Object& side = AddPanel(body, name, {x, 40}, {640, 600}, lit ? "kit/panel_ivory" : "kit/panel_soft").Owner();
        TextStyle caption = lit ? Styles::Ink(60) : Styles::Plain(60);
        caption.upperCase = true;
        AddLabel(side, "Caption", Tr(key), {0, 215}, {560, 90}, caption);
        AddIcon(side, "Coins", "item/chips_5", {0, 40}, 250);
        AddPicture(side, "Amount", "kit/pill", {0, -175}, {560, 140});
        AddLabel(side.Child("Amount"), "Value", "", {0, 0}, {500, 116}, Styles::Gold(88));
        return side;
    };
    Object& left = addSide("Now", "prizes_raise_now", -dialog.rightDialogX, false);
    dialog.m_leftDialog = left;
    dialog.m_oldValue = left.Child("Amount/Value").Get<Label>();
    Object& right = addSide("Next", "prizes_raise_next", dialog.rightDialogX, true);
    dialog.m_rightDialog = right;
    dialog.m_newValue = right.Child("Amount/Value").Get<Label>();
    dialog.m_arrows = AddGroup(body, "Arrows", {0, 40});
    for (float x : {-40.f, 40.f}) AddIcon(*dialog.m_arrows, "Arrow", "icon/right", {x, 0}, 120, Palette::GOLD);

    // 4. The raises left, and the button with the raise's price.
    Object& raises = AddPicture(body, "Left", "kit/well", {-470, -440}, {680, 150}).Owner();
    AddLabel(raises, "Caption", Tr("prizes_raises_left"), {-90, 0}, {440, 100}, Styles::Plain(56, Align::Left));
    dialog.m_availableUpgradesValue = AddLabel(raises, "Value", "5/5", {230, 0}, {170, 100}, Styles::Gold(72));

    FacedButton& upgrade = AddButton(body, "Upgrade", {.at = {470, -440}, .size = {680, 200}, .tone = Tone::Green});
    dialog.m_btnUpgrade = upgrade;
    AddLabel(*upgrade.face, "Text", Tr("prizes_raise"), {-90, 0}, {380, 130}, Styles::Heading(70));
    AddIcon(*upgrade.face, "Diamond", "item/diamond", {150, 0}, 100);
    dialog.m_priceValue.push_back(AddLabel(*upgrade.face, "Price", "", {255, 0}, {120, 110}, Styles::Heading(70)));
    root.SetActive(false);
}

} // namespace

CountBadge& AddItemBadge(Object& parent) {
    CountBadge& badge = AddBadge(parent);
    // Sits on the button's corner, clear of its caption, which may fill the whole width.
    badge.Owner().SetSize(Vec2(136)).Anchor(Edge::TOP_RIGHT, Vec2(10, 24));
    badge.label->Owner().SetSize(Vec2(104));
    badge.label->SetFontSize(76);
    return badge;
}

FacedButton& AddItemButton(Object& item, std::string name, const Caption& text, Vec2 at, Tone tone, Sprite icon) {
    FacedButton& button = AddButton(item, std::move(name), {.at = at, .size = {640, 200}, .tone = tone});
    button.dimsWhenDisabled = false;
    const bool withIcon = bool(icon);
    // A caption beside an icon keeps most of the width: the words must stay legible on the item at the back.
    // Its words stop short of the rim on the side away from the icon, about as far as the icon stands from the other.
    if (withIcon) AddIcon(*button.face, "Icon", std::move(icon), {-252, 0}, 88);
    TextStyle style = Styles::Heading(76);
    style.upperCase = true;
    AddLabel(*button.face, "Text", text, {withIcon ? 40.f : 0.f, 0}, {withIcon ? 472.f : 580.f, 170}, style);
    return button;
}

PrizeScreenParts BuildPrizeScreen(Object& canvas, PrizeScreen& screen, const Caption& title, Sprite backdrop) {
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, screen, title, std::move(backdrop));
    screen.m_total = frame.total;
    screen.m_diamonds = frame.diamonds;
    screen.m_totalIcon = frame.total.Owner().Parent()->Child("Icon");
    // The top bar is sometimes drawn over the dialogs and sometimes under everything but the backdrop.
    Object& layer = AddLayer(canvas, "Screen");
    screen.m_content->SetParent(layer);
    frame.topBar.SetParent(layer);
    frame.topBar.SetAsFirstSibling();

    Object& page = frame.page;
    Object& items = AddGroup(page, "Items", {0, 0});
    // The frame of the item in play, behind both items; the item at the back leans on its right edge. The whole
    // stands within the page at every shape.
    const Vec2 front = SwitchItems::ITEM1_DEFAULT_LOCAL_POS;
    Image& framePanel = AddPanel(items, "Frame", front + (ITEM_FRAME.min + ITEM_FRAME.max) * 0.5f, ITEM_FRAME.Size());
    framePanel.SetBlocksInput(false);
    PageFit& fit = items.Add<PageFit>();
    const Vec2 back = SwitchItems::ITEM2_DEFAULT_LOCAL_POS;
    fit.bounds = {front + ITEM_FRAME.min,
                  {back.x + ITEM_FRAME.max.x * SwitchItems::ITEM_SCALE_MIN, front.y + ITEM_FRAME.max.y}};
    fit.maxScale = 1.05f;
    // As much of the screen as the two items can take, so that the smaller one at the back stays legible.
    fit.margin = 0.995f;
    Object& item1 = AddGroup(items, "Lucky", SwitchItems::ITEM1_DEFAULT_LOCAL_POS, {1400, 1900});
    Object& item2 = AddGroup(items, "Royal", SwitchItems::ITEM2_DEFAULT_LOCAL_POS, {1400, 1900});
    item2.SetScale(SwitchItems::ITEM_SCALE_MIN);
    item2.SetAsFirstSibling();
    SwitchItems& switchItems = items.Add<SwitchItems>();
    screen.switchItems = switchItems;
    switchItems.m_item1 = item1;
    switchItems.m_item2 = item2;
    // The button covers the item at the back, so that a press there never reaches the item itself.
    FacedButton& button = AddPressable(items, "Switch", SwitchItems::ITEM2_DEFAULT_LOCAL_POS, Vec2{1400, 1900} * 0.75f);
    button.dimsWhenDisabled = false;
    FacedButton& arrow = AddRoundButton(*button.face, "Arrow", "icon/left", {-290, -60}, 180, Tone::Gold);
    arrow.SetInteractable(false);
    arrow.dimsWhenDisabled = false;
    switchItems.m_btnSwitchItems = button;
    framePanel.Owner().SetAsFirstSibling();

    Object& dialogs = AddLayer(layer, "Dialogs");
    BuildRaiseDialog(layer, screen);
    return {page, dialogs, fit};
}

Object& AddJackpotPanel(Object& item, const Caption& name, Vec2 at, Color accent) {
    Object& panel = AddPanel(item, "Jackpot", at, {560, 560}).Owner();
    AddGlow(panel, "Glow", {0, 120}, {520, 300}, accent.WithAlpha(0.6f));
    // The ribbon reaches out towards the ticket or wheel, over the corner left free above it, so that the longest
    // name keeps its size on the smaller item at the back.
    Label& title = AddRibbon(panel, "Name", name, {NAME_RIBBON_SHIFT, 280}, NAME_RIBBON_WIDTH);
    title.SetFontSize(68);
    title.Owner().SetSize({NAME_RIBBON_WIDTH - 200, title.Owner().Size().y});
    AddIcon(panel, "Coins", "item/chips_6", {0, 110}, 220);
    AddLabel(panel, "Caption", Tr("jackpot"), {0, -30}, {500, 80}, Title(72));
    Object& pill = AddPicture(panel, "Amount", "kit/pill", {0, -125}, {500, 110}).Owner();
    AddLabel(pill, "Value", "", {0, 0}, {450, 90}, Styles::Gold(72));
    FacedButton& raise = AddButton(panel, "Raise", {.at = {0, -300}, .size = {520, 200}, .tone = Tone::Gold});
    AddIcon(*raise.face, "Diamond", "item/diamond", {-185, 0}, 96);
    TextStyle style = Styles::Heading(70);
    style.upperCase = true;
    AddLabel(*raise.face, "Text", Tr("prizes_raise"), {50, 0}, {350, 100}, style);
    return panel;
}

void ShowOnlyInFront(Object& object, Object* item) {
    ShownInFront& shown = object.Add<ShownInFront>();
    shown.frontScale = SwitchItems::ITEM_SCALE_MAX;
    shown.backScale = SwitchItems::ITEM_SCALE_MIN;
    if (item) shown.item = *item;
}

std::pair<Label&, Label&> AddPrizeLegend(Object& item, Vec2 at, float width, const std::vector<Sprite>& jackpot,
                                         const std::vector<Sprite>& prizes, const Caption& prizesCaption,
                                         float jackpotShare) {
    constexpr float HEIGHT = 170, PICTURE = 92, PITCH = 78;
    Object& band = AddPicture(item, "Legend", "kit/well", at, {width, HEIGHT}).Owner();
    ShowOnlyInFront(band);
    const auto addSide = [&](const char* name, float left, float sideWidth, const std::vector<Sprite>& pictures,
                             const Caption& caption) -> Label& {
        const float half = sideWidth / 2;
        Object& side = AddGroup(band, name, {left + half, 0}, {sideWidth, HEIGHT});
        float x = -half + 40 + PICTURE / 2;
        for (const Sprite& picture : pictures) {
            AddPicture(side, "Picture", picture, {x, 0}, Vec2(PICTURE));
            x += PITCH;
        }
        const float textLeft = x - PITCH + PICTURE / 2 + 24, textWidth = half - 30 - textLeft;
        const float textX = textLeft + textWidth / 2;
        TextStyle style = Styles::Muted(54);
        style.upperCase = true;
        AddLabel(side, "Caption", caption, {textX, 38}, {textWidth, 70}, style);
        return AddLabel(side, "Amount", "", {textX, -32}, {textWidth, 90}, Styles::Gold(68));
    };
    const float jackpotWidth = width * jackpotShare;
    Label& top = addSide("Jackpot", -width / 2, jackpotWidth, jackpot, Tr("jackpot"));
    Label& range = addSide("Prizes", -width / 2 + jackpotWidth, width - jackpotWidth, prizes, prizesCaption);
    return {top, range};
}

/// Below the ticket's foot, in the art's units, and the size of the amount's plate there: a little wider and taller
/// than the legend under the ticket as the page may enlarge it.
constexpr float TICKET_LABEL_Y = -380;
constexpr Vec2 TICKET_LABEL_SIZE{1620, 250};

void BuildResultDialog(Object& layer, ResultDialog& dialog, bool withLose) {
    Object& root = AddLayer(layer, "Result");
    dialog.dialogWin = AddLayer(root, "Win");
    dialog.dialogWinShine = AddRays(*dialog.dialogWin, "Shine", {0, 260}, 2000).Owner();
    const auto addPanel = [&](const char* name, Sprite stamp, const char* first, const char* second, Ref<Object>& panel,
                              Ref<Object>& stampRef, Ref<Object>& label1, Ref<Object>& label2) {
        panel = AddGroup(*dialog.dialogWin, name, {0, 260});
        stampRef = AddPicture(*panel, "Stamp", std::move(stamp), {0, 0}, {900, 900}).Owner();
        TextStyle style = Title(170);
        style.outline = 0.06f;
        // No wider than the stamp, so that a long word shrinks rather than spilling past its rim.
        label1 = AddLabel(*panel, "Caption1", Tr(first), {0, 90}, {800, 200}, style).Owner();
        label2 = AddLabel(*panel, "Caption2", Tr(second), {0, -110}, {800, 200}, style).Owner();
    };
    addPanel("Small", "prizes/win_stamp", "prizes_win_1", "prizes_win_2", dialog.dialogWinSmall,
             dialog.dialogWinSmallStamp, dialog.dialogWinSmallLabel1, dialog.dialogWinSmallLabel2);
    addPanel("Great", "prizes/win_stamp_great", "prizes_great_win_1", "prizes_great_win_2", dialog.dialogWinGreat,
             dialog.dialogWinGreatStamp, dialog.dialogWinGreatLabel1, dialog.dialogWinGreatLabel2);

    Object& label = AddPicture(*dialog.dialogWin, "Label", "kit/pill", {0, -360}, {1200, 230}).Owner();
    dialog.dialogWinLabel = label;
    Object& content = AddGroup(label, "Content", {0, 0});
    dialog.dialogWinLabelContent = content;
    dialog.textWinSmallValue = AddLabel(content, "Value", "", {60, 0}, {880, 190}, Styles::Gold(150));
    dialog.dialogWinLabelIconChip = AddIcon(content, "Chip", "item/coin", {-470, 0}, 170).Owner();
    dialog.particlesWin = AddGroup(*dialog.dialogWin, "Confetti", {0, 900}, {3000, 100})
                              .Add<Particles>(ParticleSettings{
                                  .sprites = {"kit/confetti", "kit/spark"},
                                  .colors = {Palette::GOLD_LIGHT, Palette::GOLD, Palette::RED, Palette::IVORY},
                                  .rate = 40,
                                  .lifetime = {2.5f, 3.5f},
                                  .speed = {300, 700},
                                  .direction = {240, 300},
                                  .size = {30, 70}});
    dialog.xLabelLeft = -CANVAS_WIDTH;
    dialog.xLabelRight = CANVAS_WIDTH;
    if (!withLose) return;
    // On a ticket the amount slides along below it, clear of the rows of amounts that it paid for, over the legend
    // of what the ticket pays, which it covers whole at every shape.
    dialog.yLabelSmall = dialog.yLabelGreat = TICKET_LABEL_Y;
    label.SetSize(TICKET_LABEL_SIZE);
    dialog.dialogLose = AddLayer(root, "Lose");
    // Above the ticket, so that what it showed stays in view.
    Object& lose = AddPicture(*dialog.dialogLose, "Label", "kit/pill", {0, 560}, {1500, 240}).Owner();
    dialog.dialogLoseLabel = lose;
    TextStyle style = Styles::Plain(110);
    style.upperCase = true;
    AddLabel(lose, "Text", Tr("prizes_no_win"), {0, 0}, {1400, 200}, style);
}

} // namespace Quorvel::Casino::Prizes
