#include "core/services/the.h"
#include "engine/animation/particles.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/scroll_view.h"
#include "events/festival/millionaires_festival.h"
#include "events/fun/neverending_fun.h"
#include "events/grand_prize/casino_grand_prize.h"
#include "events/piggy_bank/piggy_bank.h"
#include "events/piggy_bank/special_offer.h"
#include "events/scene/event_panels_scene.h"
#include "events/scene/panel_frame.h"
#include "events/secret_deals/secret_deals.h"
#include "events/secret_deals/secret_deals_item.h"
#include "kit/dialog.h"
#include "kit/gauges.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {
namespace {

constexpr Color FESTIVAL = Color::Hex(0xe0448f);
constexpr Color FUN = Color::Hex(0x35c8c0);
constexpr Color GRAND = Color::Hex(0xf2a93b);
constexpr Color PIGGY = Color::Hex(0xff8fb4);

Particles& AddSparkles(Object& parent) {
    return parent.AddChild("Sparkles")
        .Add<Particles>(ParticleSettings{.sprites = {"kit/confetti", "kit/spark", "kit/confetti"},
                                         .colors = {Palette::GOLD_LIGHT, Palette::GOLD, FESTIVAL, Palette::DIAMOND},
                                         .burst = 60,
                                         .lifetime = {0.8f, 1.4f},
                                         .speed = {200, 800},
                                         .gravity = {0, -600},
                                         .drag = 2.2f,
                                         .spin = {-300, 300},
                                         .tumble = {200, 600},
                                         .size = {14, 26}});
}

/// A claim button over a dark plate of its own shape: its not-claimable look is half transparent, and the panel's
/// art would otherwise show through it.
FacedButton& AddClaimButton(Object& parent, std::string name, const ButtonLook& look) {
    AddPicture(parent, name + "Plate", "kit/button_grey", look.at, look.size, Palette::NIGHT_DEEP);
    return AddButton(parent, std::move(name), look);
}

template <class Panel>
void Wire(Panel& panel, const LobbyMounts& mounts) {
    panel.m_topBar = mounts.topBar;
    panel.m_shopController = mounts.lobby.Owner().Get<ShopController>();
    panel.m_vipCardIcon = mounts.topBar.m_buttons[int(TopBar::TopBarItem::VipCard)]->Owner();
    panel.m_piggyBankIcon = mounts.topBar.m_buttons[int(TopBar::TopBarItem::PiggyBank)]->Owner();
}

/// An icon with a count below it, for a part of a prize.
Label& AddPart(Object& row, std::string name, Sprite icon, float side = 120) {
    // Three parts side by side keep clear of their well's rim, words included.
    Object& part = AddGroup(row, std::move(name), {0, 0}, {side + 6, side + 40});
    AddIcon(part, "Icon", std::move(icon), {0, 14}, side);
    return AddLabel(part, "Count", "", {0, -side / 2 + 6}, {side + 6, 50}, Styles::Outlined(40));
}

void BuildFestivalOptions(Object& canvas, MillionairesFestival& festival) {
    // The festival's choice: its prizes on the left, or chips on the right. A dialog of the panel's canvas, so that
    // its shade covers the whole screen, whatever its shape.
    Object& layer = AddLayer(canvas, "Options");
    Dialog& frame =
        MakeDialog(layer, {.size = {1240, 700}, .title = Tr("festival_choose"), .titleWidth = 700, .titleDrop = 6});
    // Dark enough that the festival's own claim button underneath does not read through it.
    frame.shade->SetColor(Palette::SHADE.WithAlpha(0.9f));
    festival.m_dialogOptionsShade = frame.shade->Owner();
    Object& dialog = frame.panel->At({0, -10});
    festival.m_dialogOptions = dialog;
    // The word between the two wells has room of its own in every language.
    AddLabel(dialog, "Or", Tr("festival_or"), {0, 30}, {130, 70}, Styles::Gold(52));
    for (int option = 0; option < 2; ++option) {
        const float x = option == 0 ? -325.f : 325.f;
        // Each choice lies on the festival's own plum and rays, as its gifts do.
        Object& side =
            AddPanel(dialog, option == 0 ? "Prizes" : "Chips", {x, 30}, {490, 420}, "events/festival_choice").Owner();
        AddGlow(side, "Glow", {0, 30}, {460, 360}, FESTIVAL.WithAlpha(0.5f));
        FacedButton& button =
            AddButton(dialog, option == 0 ? "TakePrizes" : "TakeChips",
                      {.text = Tr("festival_take"), .at = {x, -250}, .size = {380, 110}, .tone = Tone::Green});
        festival.m_btnDialogOptions[option] = button;
        if (option == 1) {
            AddIcon(side, "Chips", "item/chips_5", {0, 50}, 220);
            festival.m_dialogOptionsChipsValue = AddLabel(side, "Value", "", {0, -130}, {440, 90}, Styles::Gold(80));
            continue;
        }
        Object& row = AddGroup(side, "Row", {0, 20}, {470, 200});
        row.Add<LayoutRow>(Axis::Horizontal, 4);
        const auto part = [&row](const char* name, Sprite icon, Ref<Object>& object, Ref<Label>* value) -> Label& {
            Label& count = AddPart(row, name, std::move(icon), 140);
            object = count.Owner().Parent();
            if (value)
                *value = count;
            else
                count.Owner().SetActive(false);
            return count;
        };
        part("Diamonds", "item/diamonds_3", festival.m_dialogOptionsDiamonds, &festival.m_dialogOptionsDiamondsValue);
        part("RoyalWheel", "item/royal_wheel", festival.m_dialogOptionsRoyalWheel,
             &festival.m_dialogOptionsRoyalWheelValue);
        part("RoyalTicket", "item/royal_ticket", festival.m_dialogOptionsRoyalTicket,
             &festival.m_dialogOptionsRoyalTicketValue);
        // A single break is shown without a count, so the piggy bank says what it is where the count would stand.
        const Label& piggyCount = part("PiggyBank", "item/piggy_bank", festival.m_dialogOptionsPiggyBank,
                                       &festival.m_dialogOptionsPiggyBankValue);
        festival.m_dialogOptionsPiggyBankCaption =
            AddLabel(*piggyCount.Owner().Parent(), "Caption", Tr("piggy_title"), piggyCount.Owner().LocalPosition(),
                     piggyCount.Owner().Size(), Styles::Outlined(34))
                .Owner();
        part("VipCard", "item/vip_6", festival.m_dialogOptionsDiamondVIPcard, nullptr);
    }
}

void BuildFestival(const LobbyMounts& mounts, Scene& scene) {
    auto& festival = mounts.topBar.Owner().Add<MillionairesFestival>();
    Wire(festival, mounts);
    Object& body =
        AddPanelFrame(scene, "Festival", festival, {{1600, 920}, Tr("festival_title"), "events/festival_panel"});
    festival.m_vol = AddLabel(body, "Vol", "", {-560, 330}, {360, 90}, Styles::Gold(72));
    AddCountdown(body, festival, {520, 330}, 330);
    // The info moves a little for the volume with a choice, whose extra line stands above the claim button.
    festival.m_info = AddGroup(body, "Info", {0, 175}, {1300, 70});
    AddLabel(*festival.m_info, "Text", Tr("festival_info"), {0, 80}, {1300, 60}, Styles::Paragraph(38));
    festival.m_info2 =
        AddLabel(body, "Info2", Tr("festival_info_choice"), {0, -288}, {1300, 46}, Styles::Muted(32)).Owner();

    Object& bar = AddGroup(body, "ProgressBar", {0, -30}, {1335, 56});
    festival.m_progressBar = bar;
    AddPicture(bar, "Track", "events/festival_track", {0, 0}, {1365, 70});
    festival.m_progress = AddPicture(bar, "Fill", "events/festival_fill", {0, 0}, {0, 44}).Owner().Dock(Edge::LEFT);
    for (int i = 0; i < MillionairesFestival::MAX_PACKS; ++i) {
        Object& gift = AddGroup(bar, "Gift" + std::to_string(i + 1), {0, 150}, {210, 210});
        festival.m_giftEffects[i] = AddGlow(gift, "Glow", {0, 0}, {300, 300}, FESTIVAL).Owner();
        AddIcon(gift, "Shut", "item/gift_" + std::to_string(i + 1), {0, 0}, 190);
        AddIcon(gift, "Open", "events/gift_open_" + std::to_string(i + 1), {0, -6}, 190).Owner().SetActive(false);
        AddPicture(gift, "Marker", "events/marker", {0, -150}, {36, 60});
        festival.m_limit[i] = AddLabel(gift, "Limit", "", {0, -238}, {220, 64}, Styles::Gold(50));
        festival.m_gift[i] = gift;
    }
    Object& points = AddPicture(body, "Points", "kit/pill", {0, -208}, {520, 92}).Owner();
    festival.m_points = AddAmount(points, "Amount", "item/coin", {0, 0}, 84, Styles::Gold(58), 480);
    // The sparks of an opened gift fall behind the claim button, not over it.
    festival.m_particles = AddSparkles(body);
    FacedButton& claim = AddClaimButton(
        body, "Claim", {.text = Tr("events_claim"), .at = {0, -382}, .size = {460, 120}, .tone = Tone::Green});
    festival.m_btnClaim = claim;
    BuildFestivalOptions(*festival.m_main, festival);
}

NeverendingFun& BuildFun(const LobbyMounts& mounts, Scene& scene) {
    auto& fun = mounts.topBar.Owner().Add<NeverendingFun>();
    Wire(fun, mounts);
    Object& body = AddPanelFrame(scene, "NeverendingFun", fun, {{1300, 860}, Tr("fun_title"), "events/fun_panel"});
    AddCountdown(body, fun, {0, 300}, 340);
    AddLabel(body, "Info", Tr("fun_info"), {0, 205}, {1100, 64}, Styles::Paragraph(38));
    AddRays(body, "Rays", {0, 40}, 460, FUN);
    fun.m_rewardChipIcon = AddIcon(body, "Chips", "item/chips_4", {0, 60}, 250).Owner();
    fun.m_reward = AddLabel(body, "Reward", "", {0, -95}, {600, 100}, Styles::Gold(92));

    Object& next = AddPicture(body, "NextClaim", "kit/well", {0, -215}, {780, 120}).Owner();
    AddLabel(next, "Caption", Tr("fun_next"), {-250, 0}, {260, 80}, Styles::Heading(32));
    constexpr std::array<const char*, 4> UNITS{"events_d", "events_h", "events_m", "events_s"};
    for (int part = 0; part < 4; ++part) {
        Object& box = AddPicture(next, UNITS[part], "kit/pill", {-30 + 120.f * float(part), 0}, {104, 100}).Owner();
        fun.m_countdownValues[part] = AddLabel(box, "Value", "0", {0, 14}, {96, 50}, Styles::Plain(44));
        AddLabel(box, "Unit", Tr(UNITS[part]), {0, -27}, {96, 28}, Styles::Muted(24));
    }
    fun.m_btnClaim = AddClaimButton(
        body, "Claim", {.text = Tr("events_claim"), .at = {0, -350}, .size = {440, 120}, .tone = Tone::Green});
    return fun;
}

void BuildGrandPrize(const LobbyMounts& mounts, Scene& scene) {
    // Left, the ladder of tokens won; right, the three prizes it leads to; below, the tokens to be claimed.
    auto& prize = mounts.topBar.Owner().Add<CasinoGrandPrize>();
    Wire(prize, mounts);
    Object& body =
        AddPanelFrame(scene, "GrandPrize", prize, {{1560, 960}, Tr("grand_prize_title"), "events/grand_prize_panel"});
    AddLabel(body, "Info", Tr("grand_prize_info"), {0, 350}, {1200, 60}, Styles::Paragraph(36));

    // 1. The ladder fills from the bottom, with a notch at each prize's number of tokens. The count of tokens beside
    //    it sits low, and moves up once the fill would reach it.
    Object& ladder = AddGroup(body, "Ladder", {-560, -28}, {80, 606});
    AddPicture(ladder, "Track", "events/ladder_track", {0, 0}, {92, 640});
    prize.m_progress = AddPicture(ladder, "Fill", "events/ladder_fill", {0, 0}, {60, 0}).Owner().Dock(Edge::BOTTOM);
    for (int i = 0; i < CasinoGrandPrize::TOTAL_PRIZES; ++i) {
        const float y = -303 + std::array{83.f, 303.f, 523.f}[i];
        AddPicture(ladder, "Notch" + std::to_string(i), "events/notch", {0, y}, {120, 14});
        prize.m_loyaltyPointsLimit[i] =
            AddLabel(ladder, "Limit" + std::to_string(i), "", {-130, y}, {150, 56}, Styles::Gold(44, Align::Right));
    }
    prize.m_loyaltyPointsMainPos[0] = AddGroup(ladder, "Low", {0, -160});
    prize.m_loyaltyPointsMainPos[1] = AddGroup(ladder, "High", {0, 160});
    Object& badge = AddPicture(body, "Points", "kit/pill", {-360, -200}, {250, 90}).Owner();
    prize.m_loyaltyPointsMain = badge;
    AddIcon(badge, "Token", "events/token", {-90, 0}, 86);
    prize.m_loyaltyPointsValue = AddLabel(badge, "Value", "0", {30, 0}, {170, 64}, Styles::Gold(52));

    // 2. A row for each prize, bronze at the bottom, lit while it can be claimed.
    constexpr std::array<const char*, 3> TROPHIES{"item/trophy_bronze", "item/trophy_silver", "item/trophy_gold"};
    for (int i = 0; i < CasinoGrandPrize::TOTAL_PRIZES; ++i) {
        const float y = -250 + 215.f * float(i);
        Object& row = AddPicture(body, "Prize" + std::to_string(i + 1), "kit/panel_soft", {330, y}, {840, 196}).Owner();
        prize.m_prize[i] = row;
        // The highlight gathers behind the claim button, leaving the reward's gold figures clear.
        Object& bubble = AddGlow(row, "Active", {200, 0}, {760, 300}, GRAND).Owner();
        prize.m_prizeBubbleActive[i] = bubble;
        AddIcon(row, "Trophy", TROPHIES[i], {-330, 0}, 150);
        prize.m_prizeName[i] = AddLabel(row, "Name", "", {-80, 44}, {340, 60}, Styles::Heading(42, Align::Left));
        Label& reward = AddAmount(row, "Reward", "item/coin", {-70, -36}, 64, Styles::Gold(54, Align::Left), 400);
        prize.m_prizeReward[i] = reward;
        prize.m_prizeRewardIcon[i] = reward.Owner().Parent()->Child("Icon");
        prize.m_btnClaim[i] = AddButton(
            row, "Claim", {.text = Tr("events_claim"), .at = {280, 0}, .size = {240, 110}, .tone = Tone::Green});
    }
    // 3. The button that adds the tokens waiting to be claimed.
    FacedButton& points = AddButton(body, "PointsButton", {.at = {-440, -410}, .size = {260, 110}, .tone = Tone::Gold});
    AddIcon(*points.face, "Token", "events/token", {-70, 2}, 80);
    prize.m_btnClaimLoyaltyPointsValue.emplace_back(
        AddLabel(*points.face, "Value", "5X", {40, 2}, {140, 70}, Styles::Outlined(56)));
    prize.m_btnClaimLoyaltyPoints = points;
    AddLabel(body, "PointsCaption", Tr("grand_prize_points"), {-130, -410}, {300, 60}, Styles::Muted(32, Align::Left));
}

void BuildPiggyBank(const LobbyMounts& mounts, Scene& scene) {
    auto& piggy = mounts.topBar.Owner().Add<PiggyBank>();
    Wire(piggy, mounts);
    Object& body = AddPanelFrame(scene, "PiggyBank", piggy, {{1100, 820}, Tr("piggy_title"), "events/piggy_panel"});
    piggy.m_info = AddLabel(body, "Info", Tr("piggy_info"), {0, 275}, {900, 100}, Styles::Paragraph(38));
    AddRays(body, "Rays", {0, 50}, 520, PIGGY);
    piggy.m_whole = AddIcon(body, "Whole", "item/piggy_bank", {0, 50}, 330).Owner();
    piggy.m_broken = AddIcon(body, "Broken", "item/piggy_broken", {0, 50}, 330).Owner();
    Label& reward = AddAmount(body, "Balance", "item/coin", {0, -170}, 90, Styles::Gold(80), 560);
    piggy.m_reward = reward;
    // The chips burst out of the broken bank, where their spread stays clear of the button and inside the frame.
    piggy.m_rewardChipIcon = AddGroup(body, "ChipsFrom", {0, 50});
    piggy.m_btnBreak = AddClaimButton(
        body, "Break",
        {.text = Tr("piggy_break"), .icon = "item/hammer", .at = {0, -310}, .size = {440, 120}, .tone = Tone::Green});
}

void BuildSpecialOffer(const LobbyMounts& mounts, Scene& scene) {
    auto& offer = mounts.topBar.Owner().Add<SpecialOffer>();
    Wire(offer, mounts);
    Object& body = AddPanelFrame(scene, "SpecialOffer", offer, {{1000, 640}, Tr("offer_title"), "events/offer_panel"});
    AddIcon(body, "Gift", "item/gift", {0, 60}, 260);
    AddLabel(body, "None", Tr("offer_none"), {0, -180}, {800, 120}, Styles::Paragraph(40));
}

/// One deal: its rewards on top, how many are left, and its button.
Object& BuildDealItem(Object& content) {
    // One card of the deals' list. The item shows the pieces its deal holds and hides the rest, and the rows close up.
    // 1. The top line: chips, diamonds and tokens.
    Object& card = AddPicture(content, "Deal", "events/deal_card", {0, 0}, {400, 600}).Owner();
    card.Anchor(Edge::LEFT);
    auto& item = card.Add<SecretDealsItem>();
    Image& strip = AddPicture(card, "Content", "kit/pill", {0, 180}, {324, 74});
    item.m_rewardContent = strip;
    Object& top = AddGroup(strip.Owner(), "Row", {0, 0}, {420, 74});
    top.Add<LayoutRow>(Axis::Horizontal, 6);
    const auto amount = [&top](const char* name, Sprite icon, Ref<Label>& value, float width) -> Ref<Object> {
        Object& group = AddGroup(top, name, {0, 0}, {width, 70});
        AddIcon(group, "Icon", std::move(icon), {-width / 2 + 30, 0}, 60);
        value = AddLabel(group, "Value", "", {30, 0}, {width - 60, 56}, Styles::Gold(40));
        return group;
    };
    const auto plus = [](Object& row, const char* name) -> Ref<Object> {
        return AddLabel(row, name, "+", {0, 0}, {30, 60}, Styles::Gold(44)).Owner();
    };
    item.m_rewardChips = amount("Chips", "item/coin", item.m_rewardChipsValue, 150);
    item.m_rewardChipIcon = item.m_rewardChips->Child("Icon");
    item.m_rewardPlus = plus(top, "Plus");
    item.m_rewardDiamonds = amount("Diamonds", "item/diamond", item.m_rewardDiamondsValue, 120);
    item.m_rewardDiamondIcon = item.m_rewardDiamonds->Child("Icon");
    item.m_rewardPlus3 = plus(top, "Plus3");
    item.m_rewardTokens = amount("Tokens", "events/token", item.m_rewardTokensValue, 120);

    // 2. The middle: the large picture of a deal with nothing else, or its prizes in a row.
    item.m_showcase = AddIcon(card, "Showcase", "item/chips_3", {0, 30}, 220);
    Object& middle = AddGroup(card, "Prizes", {0, 30}, {380, 200});
    middle.Add<LayoutRow>(Axis::Horizontal, 4);
    const auto piece = [&middle](const char* name, Sprite icon, Ref<Label>* value) -> Ref<Object> {
        Object& group = AddGroup(middle, name, {0, 0}, {130, 200});
        AddIcon(group, "Icon", std::move(icon), {0, 10}, 140);
        Label& count = AddLabel(group, "Count", "", {20, -60}, {110, 56}, Styles::Outlined(44));
        if (value) *value = count;
        return group;
    };
    item.m_rewardEmoji = piece("Emoji", "events/emoji", nullptr);
    item.m_rewardWheel = piece("Wheel", "item/lucky_wheel", &item.m_rewardWheelsValue);
    item.m_rewardPlus2 = plus(middle, "Plus2");
    item.m_rewardTicket = piece("Ticket", "item/lucky_ticket", &item.m_rewardTicketsValue);
    item.m_rewardRoyalWheel = piece("RoyalWheel", "item/royal_wheel", &item.m_rewardRoyalWheelsValue);
    item.m_rewardRoyalTicket = piece("RoyalTicket", "item/royal_ticket", &item.m_rewardRoyalTicketsValue);
    item.m_rewardPiggyBank = piece("PiggyBank", "item/piggy_bank", nullptr);
    item.m_rewardDiamondVIPcard = piece("VipCard", "item/vip_6", nullptr);

    // 3. How many are left, and the button, whose text and colour say what the deal costs.
    item.m_available = AddLabel(card, "Available", "", {0, -140}, {360, 50}, Styles::Muted(32));
    FacedButton& button = AddButton(card, "Take", {.text = "FREE", .at = {0, -226}, .size = {300, 104}});
    button.dimsWhenDisabled = false;
    item.m_btn = button;
    item.m_btnText = button.label;
    return card;
}

void BuildSecretDeals(const LobbyMounts& mounts, Scene& scene) {
    auto& deals = mounts.topBar.Owner().Add<SecretDeals>();
    Wire(deals, mounts);
    Object& body = AddPanelFrame(scene, "SecretDeals", deals, {{1800, 980}, Tr("deals_title"), "events/deals_panel"});
    deals.m_bg = AddPicture(body, "Festive", "events/deals_0", {0, 20}, {1720, 880});
    // Straight over the panel's own picture, under its title and everything else.
    body.Child("Festive").SetSiblingIndex(0);
    for (int i = 0; i < 12; ++i) deals.m_sprBg[i] = "events/deals_" + std::to_string(i);
    AddCountdown(body, deals, {0, 350}, 440);

    constexpr float SPACING = 440;
    ScrollView& view = AddScrollView(body, "List", {0, -60}, {SPACING * 3.5f, 640}, Axis::Horizontal, 0);
    view.movement = ScrollView::Movement::Clamped;
    deals.m_contentScrollRect = view;
    Object& content = *view.content;
    LayoutRow& row = content.Add<LayoutRow>(Axis::Horizontal, SPACING - 400);
    row.padding = 50;
    row.alignment = 0;
    row.fitToContent = true;
    deals.m_itemsContent = content;
    deals.m_itemPrefab = BuildDealItem;
    Object& navigation = AddGroup(body, "Navigation", {0, -420}, {1400, 40});
    deals.m_navigation = navigation;
    Scrollbar& bar = AddScrollbar(navigation, "Scrollbar", {0, 0}, 1200, Axis::Horizontal);
    view.horizontalScrollbar = bar;
    deals.m_navigationScrollbar = bar;
    deals.m_emptyNote = AddLabel(body, "None", Tr("deals_none"), {0, -60}, {1200, 160}, Styles::Paragraph(44)).Owner();
}

} // namespace

void BuildEventPanels(const LobbyMounts& mounts) {
    Scene& scene = mounts.lobby.Owner().GetScene();
    BuildFestival(mounts, scene);
    NeverendingFun& fun = BuildFun(mounts, scene);
    fun.m_festival = mounts.topBar.Owner().Get<MillionairesFestival>();
    BuildSpecialOffer(mounts, scene);
    BuildSecretDeals(mounts, scene);
    BuildGrandPrize(mounts, scene);
    BuildPiggyBank(mounts, scene);
    // Each panel opens from its button.
    TopBar& bar = mounts.topBar;
    Object& owner = bar.Owner();
    using Item = TopBar::TopBarItem;
    bar.OnClick(Item::MillionairesFestival).Connect(owner, [&owner] { owner.Get<MillionairesFestival>().Show(); });
    bar.OnClick(Item::NeverendingFun).Connect(owner, [&owner] { owner.Get<NeverendingFun>().Show(); });
    bar.OnClick(Item::SpecialOffer).Connect(owner, [&owner] { owner.Get<SpecialOffer>().Show(); });
    bar.OnClick(Item::SecretDeals).Connect(owner, [&owner] { owner.Get<SecretDeals>().Show(); });
    bar.OnClick(Item::CasinoGrandPrize).Connect(owner, [&owner] { owner.Get<CasinoGrandPrize>().Show(); });
    bar.OnClick(Item::PiggyBank).Connect(owner, [&owner] { owner.Get<PiggyBank>().Show(); });
}

} // namespace Quorvel::Casino
