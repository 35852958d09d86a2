/*
 * Builds the shop's VIP cards and hands each `VipCard` the objects it works with later.
 * `BuildVipCards` is the way in: it lays one shadow for the whole area, then makes a card for each
 * id and stores it in the shop. Card 0 is offered every two hours and for ever, while the others
 * are daily and state a total. The shop's top bar has to be set before this runs, because the
 * cards take their reference from it.
 */
#include "core/util/format.h"
#include "core/widgets/decimal_mark.h"
#include "engine/ui/layout_row.h"
#include "kit/count_badge.h"
#include "lobby/shop/cards/vip_card.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/scene/shop_parts.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/widgets/countdown_view.h"
#include "lobby/top_bar/top_bar.h"

namespace Quorvel::Casino::ShopUi {
namespace {

// Indexed by card id, so there must be at least `Shop::TOTAL_VIP_CARDS` names.
constexpr std::array BACKGROUNDS{"black", "bronze", "silver", "gold", "violet", "blue"};
constexpr float VIP_PICTURE_Y = 222;
constexpr float PERIOD_Y = -190;

Object& AddRow(Object& card, std::string name, float y, float gap) {
    Object& row = AddGroup(card, std::move(name), {0, y}, {390, 76});
    row.Add<LayoutRow>(Axis::Horizontal, gap);
    return row;
}

// Replaces the row's width of 390 by the button's. The height is fixed at `PERIOD_Y`, so two wells
// on one card cover the same spot.
Object& AddPeriodWell(Object& card, std::string name, float gap) {
    Object& row = AddRow(card, std::move(name), PERIOD_Y, gap).SetWidth(BUTTON_SIZE.x);
    row.Add<Image>("kit/well");
    return row;
}

// Puts the card's length in days and its running countdown into two wells at the same place, so
// the card has to show one and hide the other.
void AddPeriod(Object& card, VipCard& vip) {
    vip.m_infoDays = AddPeriodWell(card, "Days", 12);
    AddLabel(*vip.m_infoDays, "Count", std::to_string(Shop::VIP_CARD_DAYS[vip.Id()]), {0, 0}, {0, 64},
             Styles::Gold(52));
    AddLabel(*vip.m_infoDays, "Unit", Tr("days"), {0, 0}, {0, 64}, Styles::Plain(46));

    vip.m_countdown = AddPeriodWell(card, "Period", 2);
    constexpr std::array PARTS{"Days", "Hours", "Minutes", "Seconds"};
    // The index picks both the value's label and the unit's text: 0 is days with `shop_unit_0`, 3
    // is seconds with `shop_unit_3`. Right-aligned numbers beside left-aligned units keep each
    // pair together when a digit is added.
    for (int part = 0; part < std::ssize(PARTS); ++part) {
        vip.m_countdownValues[part] =
            AddLabel(*vip.m_countdown, PARTS[part], "0", {0, 0}, {52, 60}, Styles::Gold(46, Align::Right));
        AddLabel(*vip.m_countdown, "Unit", Tr("shop_unit_" + std::to_string(part)), {0, -3}, {30, 50},
                 Styles::Muted(38, Align::Left));
    }

    vip.m_infoDaysActivated = AddPicture(card, "Activated", "kit/button_green", {0, 112}, {250, 72}).Owner();
    vip.m_infoDaysActivated->Get<Image>().SetBorderScale(0.6f);
    AddLabel(*vip.m_infoDaysActivated, "Text", Tr("shop_active"), {0, 1}, {210, 50}, Styles::Heading(40));
}

void AddButtons(Object& card, VipCard& vip) {
    FacedButton& buy = AddCardButton(card, "Buy", ShopRules::PriceText(Shop::VIP_CARD_PRICE[vip.Id()]), Tone::Gold);
    DecimalMark::Follow(*buy.label);
    vip.m_btnBuy = buy;
    vip.m_btnFreeClaim = AddCardButton(card, "FreeClaim", Tr("free"), Tone::Green);

    FacedButton& claim = AddCardButton(card, "Claim", Tr("claim"), Tone::Green);
    // The amount takes the caption's style before the caption is shrunk to 40 below, so it keeps
    // the button's own font size. The caption then moves to 28 to leave room for the amount at
    // -20.
    DecimalMark::Follow(AddLabel(*claim.face, "Value", Format::GetLocalDecimals(Shop::VIP_CARD_REWARD_STRING[vip.Id()]),
                                 {0, -20}, {300, 60}, claim.label->Style()));
    claim.label->SetFontSize(40);
    claim.label->Owner().Stretch({30, 44}).At({0, 28});
    vip.m_btnClaim = claim;
    vip.m_claimLocalPosY1 = BUTTON_Y;
    vip.m_claimLocalPosY2 = WAITING_BUTTON_Y;
}

void AddVipCard(Object& area, Shop& shop, int id) {
    const std::string number = std::to_string(id);
    Object& card = AddCard(area, "Vip" + number, id, BACKGROUNDS[id], Tr("shop_vip_" + number));
    auto& vip = card.Add<VipCard>(id);
    shop.m_vipCards[id] = vip;
    vip.m_shop = shop;
    vip.m_topBar = shop.m_topBar;
    vip.m_glow = AddHighlight(card).SetAlpha(0).SetActive(false);
    AddGoods(card, "item/vip_" + std::to_string(id + 1), VIP_PICTURE_Y, 380).Owner().SetRotation(5);

    // The short amounts carry the language's decimal mark, as the price beside them does.
    Label& reward = AddAmount(card, "item/coin", Format::GetLocalDecimals(Shop::VIP_CARD_REWARD_STRING[id]), 22, 90);
    DecimalMark::Follow(reward);
    // The icon is looked up by name beside the amount's label, so this depends on `AddAmount`
    // giving both the same parent and calling the picture "Icon".
    vip.m_iconChip = reward.Owner().Parent()->Child("Icon");
    AddNote(card, "Every", Tr(id == 0 ? "shop_every_2_hours" : "shop_every_day"), -50);
    if (id == 0) {
        AddLabel(AddPeriodWell(card, "ForEver", 0), "Text", Tr("shop_for_ever"), {0, 0}, {340, 60}, Styles::Gold(44));
    } else {
        Object& total = AddRow(card, "Total", -110, 14);
        AddLabel(total, "Caption", Tr("shop_in_total"), {0, 0}, {0, 54}, Styles::Plain(42));
        AddLabel(total, "Value", Shop::VIP_CARD_TOTAL_REWARD_STRING[id], {0, 0}, {0, 60}, Styles::Gold(50));
    }
    AddPeriod(card, vip);
    vip.m_nextClaimInfo = AddCountdown(card, {0, TIMER_Y}, {BUTTON_SIZE.x, 76});
    AddButtons(card, vip);

    // Starts transparent and inactive, 14 units smaller than the card on both axes.
    vip.m_shadow =
        AddPicture(card, "Shadow", "kit/rounded", {0, 2}, CARD_SIZE - 14.f, Palette::SHADE.WithAlpha(0.2f)).Owner();
    vip.m_shadow->SetAlpha(0).SetActive(false).Get<Image>().SetBorderScale(1.3f);
    vip.m_notification = AddCardBadge(card);
}

} // namespace

void BuildVipCards(Object& area, Shop& shop) {
    shop.m_vipCardsShadow =
        AddPicture(area, "Shadow", "kit/shadow", {0, -480}, {3000, 260}).Owner().SetAlpha(0).SetActive(false);
    for (int id = 0; id < Shop::TOTAL_VIP_CARDS; ++id) AddVipCard(area, shop, id);
}

} // namespace Quorvel::Casino::ShopUi
