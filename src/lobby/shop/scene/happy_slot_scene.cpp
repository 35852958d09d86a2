/*
 * Builds the double-width card of the happy slot: a masked reel, blinking bulbs, a lever, the
 * result signs, two buttons and a countdown. HappySlotCard is created first and its fields are
 * filled as the parts are made; the lever connects to its onSpin signal. The result signs and the
 * buttons start hidden. shop.m_shopController is read here and so must be set beforehand.
 */
#include "core/util/format.h"
#include "core/widgets/pulses.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/mask.h"
#include "kit/count_badge.h"
#include "lobby/shop/happy_slot/happy_slot_card.h"
#include "lobby/shop/happy_slot/happy_slot_script.h"
#include "lobby/shop/scene/shop_parts.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/shop/widgets/countdown_view.h"

namespace Quorvel::Casino::ShopUi {
namespace {

// As drawn on "shop/card/happy_slot".
constexpr Vec2 WINDOW_AT{0, 40};
constexpr Vec2 WINDOW_SIZE{400, 414};
constexpr Vec2 LEVER_FOOT{308, -24};

constexpr float SYMBOL_SPACING = 240;
constexpr Vec2 WIDE_BUTTON_SIZE{560, BUTTON_SIZE.y};
constexpr float WIDE_BUTTON_Y = -395;

HappySlotScript& AddReel(Object& card) {
    auto& reel = card.Add<HappySlotScript>();
    reel.soundHappySlot = card.Add<AudioSource>("shop/reel");
    // The number in the sprite's name is the index into the reward tables, so the reel needs one
    // picture for each reward, from lobby/happy_0 on.
    for (int id = 0; id < Shop::TOTAL_HAPPY_SLOT_REWARDS; ++id)
        reel.sprRewards[id] = "lobby/happy_" + std::to_string(id);

    Object& window = AddGroup(card, "Reel", WINDOW_AT, WINDOW_SIZE);
    window.Add<Mask>();
    // Symbol 2 stands in the middle of the window and the others at multiples of 240 from it:
    // symbol 0 is at -480. The window shows 207 units each way, so the nearest neighbours, which
    // begin at 120, are cut by the mask.
    for (int i = 0; i < std::ssize(reel.items); ++i)
        reel.items[i] = AddIcon(window, "Symbol" + std::to_string(i), {}, {0, float(i - 2) * SYMBOL_SPACING}, 240);
    AddPicture(card, "Glass", "shop/happy_glass", WINDOW_AT);
    return reel;
}

/// Every other bulb is bright while its neighbours are dim.
Object& AddBulbs(Object& card) {
    Object& bulbs = AddGroup(card, "Bulbs", WINDOW_AT);
    for (int set : {0, 1}) {
        const std::string name = std::to_string(set);
        auto& blink = AddPicture(bulbs, name, "shop/happy_bulbs_" + name).Owner().Add<EndlessFadeScript>();
        blink.minAlpha = 0.1f;
        blink.defaultAlpha = set == 0 ? 1 : 0.1f;
        blink.steps = 24;
    }
    return bulbs;
}

void AddLever(Object& card, HappySlotCard& slot) {
    Object& lever = AddPicture(card, "Lever", "shop/happy_lever", LEVER_FOOT).Owner().SetPivot(Edge::BOTTOM);
    // The pivot is at the foot, so a scale of -0.7 flips the lever over to point downwards at 0.7
    // of its length before it springs back. The lambda holds a reference and must not run once the
    // lever is gone.
    slot.onSpin.Connect(lever, [&lever] {
        Sequence(lever)
            .Append(TweenScaleY(lever, -0.7f, 0.22f).SetEase(Ease::InQuad))
            .Append(TweenScaleY(lever, 1, 0.5f).SetEase(Ease::OutBack));
    });
}

Object& AddCrazyDealSign(Object& card) {
    Object& sign = AddPicture(card, "CrazyDeal", "kit/panel", {0, -200}, {830, 210}).Owner().SetActive(false);
    AddRibbon(sign, "Title", Tr("shop_crazy_deal"), {0, 88}, 700);
    Object& row = AddGroup(sign, "Bundle", {0, -34}, {780, 100});
    row.Add<LayoutRow>(Axis::Horizontal, 8);
    constexpr std::array ICONS{"item/royal_wheel", "item/royal_ticket", "item/diamond", "item/coin"};
    // The icons are in order of reward type, to match the counts at the same index. Walking
    // backwards adds the coin first and the royal wheel last, with a gap after each entry but the
    // last.
    for (int type = std::ssize(ICONS) - 1; type >= 0; --type) {
        AddIcon(row, "Icon", ICONS[type], {0, 0}, type <= Shop::HAPPY_SLOT_TYPE_TICKET ? 100 : 70);
        AddLabel(row, "Count", Format::GetMoney(Shop::HAPPY_SLOT_CRAZY_DEAL_REWARD[type]), {0, 0}, {0, 70},
                 Styles::Gold(56));
        if (type > 0) AddGroup(row, "Gap", {0, 0}, {10, 0});
    }
    return sign;
}

FacedButton& AddWideButton(Object& card, std::string name, const Caption& text, Tone tone) {
    FacedButton& button = AddCardButton(card, std::move(name), text, tone);
    // Both wide buttons take the same spot and start hidden, so showing one calls for hiding the
    // other. Size and height replace those set by AddCardButton.
    button.Owner().SetSize(WIDE_BUTTON_SIZE).SetAnchoredY(WIDE_BUTTON_Y).SetAlpha(0).SetActive(false);
    return button;
}

} // namespace

void BuildHappySlot(Object& area, Shop& shop) {
    Object& card = AddCard(area, "HappySlot", 0, "happy_slot", Tr("shop_happy_slot"), 2);
    auto& slot = card.Add<HappySlotCard>();
    shop.m_happySlotCard = slot;
    slot.m_shop = shop;
    slot.m_shopController = shop.m_shopController;
    slot.m_bgActive = AddHighlight(card, WINDOW_AT.y);
    slot.m_reel = AddReel(card);
    slot.m_contentBgActive = AddBulbs(card);
    AddLever(card, slot);

    Label& value = AddRibbon(card, "Result", "", {0, -175}, 460);
    value.SetFontSize(76);
    slot.m_contentLabelValue = value;
    // The parent is the ribbon behind the figure, so the whole ribbon is hidden and not just its
    // text.
    slot.m_contentLabel = value.Owner().Parent()->SetActive(false);
    slot.m_contentLabelCrazyDeal = AddCrazyDealSign(card);

    FacedButton& claim = AddWideButton(card, "Spin", Tr("shop_free_spin"), Tone::Green);
    slot.m_btnClaim = claim;
    slot.m_btnClaimContent = claim.face;
    FacedButton& buy = AddWideButton(card, "Buy", "", Tone::Gold);
    slot.m_btnBuy = buy;
    slot.m_btnBuyContent = buy.face;
    slot.m_btnBuyValue = buy.label;

    slot.m_nextRewardInfo = AddCountdown(card, {0, -425}, {440, 92});
    // The note is a child of the countdown, so it shows and hides along with it. Its height is
    // counted from there: -425 + 80 = -345 on the card.
    AddNote(slot.m_nextRewardInfo->Owner(), "Note", Tr("shop_next_spin"), 80).Owner().SetWidth(780);
    slot.m_notification = AddCardBadge(card);
}

} // namespace Quorvel::Casino::ShopUi
