/*
 * Builds the chips and diamonds areas, one card for each pack. Cards that show a pack get their
 * contents from AddContents, which also marks the hot and the best one. Card 0 is not sold: it is
 * an advert ladder among the chips and a timed free gift among the diamonds. Each component is
 * stored in the shop at its own id.
 */
#include "lobby/shop/cards/chips_card.h"
#include "lobby/shop/cards/diamonds_card.h"
#include "lobby/shop/scene/shop_parts.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/widgets/countdown_view.h"
#include "lobby/shop/widgets/label_discount_script.h"

namespace Quorvel::Casino::ShopUi {
namespace {

constexpr int HOT_PACK = 3;
constexpr int BEST_PACK = Shop::TOTAL_PACK_CARDS - 1;

void AddSticker(Object& card, const char* key) {
    Object& sticker = AddPicture(card, "Sticker", "shop/sticker", {-140, 305}, {190, 190}).Owner();
    auto& rocking = sticker.Add<LabelDiscountScript>();
    rocking.MIN_ROTATION = 8;
    rocking.MAX_ROTATION = 22;
    TextStyle style = Styles::Outlined(56);
    style.wrap = true;
    style.lineSpacing = 0.85f;
    AddLabel(sticker, "Text", Tr(key), {0, 6}, {134, 92}, style);
}

/// Returns the picture, from which the goods fly.
Object& AddContents(Object& card, PackCard& pack, Shop& shop, const std::string& goods, Sprite icon, const char* note) {
    const int id = pack.Id();
    pack.m_shop = shop;
    if (id == BEST_PACK) AddHighlight(card);
    // Pictures are numbered from 1 and packs from 0: pack 5 of the chips shows item/chips_6.
    Object& picture = AddGoods(card, "item/" + goods + "_" + std::to_string(id + 1), PICTURE_Y - 20, 392).Owner();
    pack.m_rewardValue = AddAmount(card, std::move(icon), "", -135, 90);
    AddNote(card, "Note", Tr(note), -215);
    if (id == HOT_PACK || id == BEST_PACK) AddSticker(card, id == HOT_PACK ? "shop_hot" : "shop_best_value");
    // Card 0 gets no buy button, so m_btnBuy and m_btnBuyValue are not set for it.
    if (id != 0) {
        FacedButton& buy = AddCardButton(card, "Buy", "", Tone::Gold);
        pack.m_btnBuy = buy;
        pack.m_btnBuyValue = buy.label;
    }
    return picture;
}

void AddAdvertCard(Object& area, Shop& shop) {
    Object& card = AddCard(area, "Chips0", 0, "green", Tr("shop_video_chips"));
    auto& advert = card.Add<ChipsCard>(0);
    shop.m_chipsCards[0] = advert;
    advert.m_shop = shop;

    advert.m_adRewards = AddLayer(card, "Ladder");
    // Five steps 124 apart, from 280 down to -216. The middle one is at 32, where the gloom and
    // the countdown below are centred too.
    for (int step = 0; step < std::ssize(Shop::CHIPS_AD_REWARD_STRING); ++step) {
        Object& item = AddPicture(*advert.m_adRewards, "Step" + std::to_string(step), "kit/well",
                                  {0, 280 - 124 * float(step)}, {350, 108})
                           .Owner();
        Object& selector =
            AddPicture(item, "Selector", "kit/frame_glow", {0, 0}, {410, 168}, Palette::GOLD_LIGHT).Owner();
        Label& value = AddAmount(item, "item/coin", Shop::CHIPS_AD_REWARD_STRING[step], 0, 72);
        // The parent of the label is the row with the coin, so the icon and the figure can be
        // treated as one. The items must stay in the order of CHIPS_AD_REWARD, whose step 0 has
        // the largest sum.
        advert.m_adRewardItems.push_back({selector, value.Owner().Parent()});
    }
    advert.m_adRewardsBgGradient = AddPicture(card, "Gloom", "kit/shadow", {0, 32}, {430, 420}).Owner();
    advert.m_nextClaimInfo = AddCountdown(card, {0, 32}, {BUTTON_SIZE.x, 76});

    FacedButton& watch = AddButton(
        card, "Watch",
        {.text = Tr("shop_watch"), .icon = "icon/video", .at = {0, BUTTON_Y}, .size = BUTTON_SIZE, .textSize = 48});
    watch.face->SetAlpha(WAITING_ALPHA);
    advert.m_btnAdContent = watch.Owner();
    // The blocker has a clear colour, so it does not change how the button looks.
    advert.m_btnAdInactive = AddBlocker(watch.Owner(), "Inactive", CLEAR).Owner();
}

Caption PackTitle(int id) {
    return Tr(id == 0 ? "shop_gift" : "shop_pack_" + std::to_string(id));
}

} // namespace

void BuildChipsCards(Object& area, Shop& shop) {
    AddAdvertCard(area, shop);
    // Starts at 1, since element 0 of m_chipsCards already holds the advert card.
    for (int id = 1; id < Shop::TOTAL_PACK_CARDS; ++id) {
        Object& card =
            AddCard(area, "Chips" + std::to_string(id), id, id == BEST_PACK ? "violet" : "red", PackTitle(id));
        auto& pack = card.Add<ChipsCard>(id);
        shop.m_chipsCards[id] = pack;
        pack.m_iconChip = AddContents(card, pack, shop, "chips", "item/coin", "shop_chips");
    }
}

void BuildDiamondsCards(Object& area, Shop& shop) {
    for (int id = 0; id < Shop::TOTAL_PACK_CARDS; ++id) {
        const char* background = id == 0 ? "green" : id == BEST_PACK ? "violet" : "blue";
        Object& card = AddCard(area, "Diamonds" + std::to_string(id), id, background, PackTitle(id));
        auto& pack = card.Add<DiamondsCard>(id);
        shop.m_diamondsCards[id] = pack;
        pack.m_iconDiamond =
            AddContents(card, pack, shop, "diamonds", "item/diamond", id == 0 ? "shop_every_2_days" : "shop_diamonds");
        if (id != 0) continue;
        pack.m_nextClaimInfo = AddCountdown(card, {0, TIMER_Y - 6}, {BUTTON_SIZE.x, 76});
        pack.m_btnFreeClaim = AddCardButton(card, "FreeClaim", Tr("free"), Tone::Green);
        // With the button at -402 its top edge is at -334, clear of the countdown, which ends at
        // -326. At BUTTON_Y the edge would be at -317 and overlap it.
        pack.m_btnFreeClaimPos = WAITING_BUTTON_Y;
    }
}

} // namespace Quorvel::Casino::ShopUi
