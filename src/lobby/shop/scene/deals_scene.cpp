/*
 * Builds the cards of the deals area and the three cards of the strip. Each card is put together
 * from shared parts, and the component that belongs to it has its fields pointed at the objects
 * just made. In the deals area the shop or its controller also keeps the component. Both builders
 * go through shop.m_shopController, which has to be set before they are called.
 */
#include "engine/animation/particles.h"
#include "kit/count_badge.h"
#include "lobby/shop/rules/shop_defs.h"
#include "lobby/shop/scene/shop_parts.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/shop/strip/daily_reward_controller.h"
#include "lobby/shop/strip/piggy_bank_button.h"
#include "lobby/shop/strip/rewarded_video_button.h"
#include "lobby/shop/strip/special_offer_item.h"

namespace Quorvel::Casino::ShopUi {
namespace {

/// The whole card takes the press; the face of the button holds its plates.
FacedButton& AddWholeCardButton(Object& card, std::string name, ShopButtonLook& look, Sprite active, Sprite idle) {
    FacedButton& button = AddPressable(card, std::move(name), {0, 0}, CARD_SIZE);
    // 0.5 - 385 / 1000 = 0.115 of the card's height, which is the middle of the plates. Scaling
    // the face thus works about the visible button and not about the centre of the card.
    button.face->SetPivot({0.5f, 0.5f + BUTTON_Y / CARD_SIZE.y});
    look.idleBg = AddPlate(*button.face, "Idle", std::move(idle));
    look.activeBg = AddPlate(*button.face, "Active", std::move(active));
    look.Show(true, true);
    return button;
}

void AddDealCard(Object& area, Shop& shop, DailyDealCard::Type type, std::string name, const std::string& key,
                 const char* background, Sprite picture) {
    // The happy slot fills places 0 and 1 and the piggy bank place 5, so the types have to number
    // 0 to 2 to land on places 2 to 4.
    Object& card = AddCard(area, std::move(name), 2 + int(type), background, Tr(key));
    auto& deal = card.Add<DailyDealCard>(type);
    shop.m_dailyDealCards[int(type)] = deal;
    deal.m_shop = shop;
    deal.m_bgActive = AddHighlight(card);
    AddGoods(card, std::move(picture), PICTURE_Y, 380);
    TextStyle info = Styles::Plain(50);
    info.wrap = info.shadow = true;
    // The description is looked up under the title's key with a suffix: shop_tickets gives
    // shop_tickets_info, so a new deal needs both texts. The box reaches from -70 down to -290,
    // between the picture's lower edge at -35 and the button's top at -317.
    AddLabel(card, "Info", Tr(key + "_info"), {0, -180}, {380, 220}, info);

    FacedButton& open = AddWholeCardButton(card, "Open", deal.m_btnLook, "kit/button_blue", "kit/button_violet");
    AddPlateText(*open.face, "Text", Tr("shop_open"));
    deal.m_btnOpen = open;
    deal.m_notification = AddCardBadge(card);
}

void AddPiggyBank(Object& area, ShopController& controller) {
    Object& card = AddCard(area, "PiggyBank", 5, "pink", Tr("piggy_bank_first_upper"));
    auto& piggy = card.Add<PiggyBankButton>();
    controller.m_piggyBank = piggy;
    piggy.wholeSprite = "item/piggy_bank";
    piggy.brokenSprite = "item/piggy_broken";
    piggy.shopPiggyBankEffectsLight = AddHighlight(card).SetAlpha(0).SetActive(false);
    piggy.picture = AddGoods(card, piggy.wholeSprite, PICTURE_Y, 390);
    piggy.balanceValue = AddAmount(card, "item/coin", "0", -135, 68);
    AddNote(card, "Note", Tr("shop_piggy_saved"), -215);

    FacedButton& button = AddWholeCardButton(card, "Break", piggy.look, "kit/button_gold", "kit/button_grey");
    button.onClick.Connect(controller, &ShopController::PressedBtnPiggyBank);
    Object& texts = AddLayer(*button.face, "Texts");
    // The look gets the layer that holds the texts, not the texts themselves, which are reached
    // one by one through the list below.
    piggy.look.content = {texts};
    // All three lie on the same spot, so no more than one should be active at a time. Their order
    // is the index by which they are found: 0 buys, 1 breaks now, 2 breaks for free.
    piggy.shopPiggyBankBtnTexts = {AddPlateText(texts, "Buy", Tr("buy")).Owner(),
                                   AddPlateText(texts, "BreakNow", Tr("shop_break_now")).Owner(),
                                   AddPlateText(texts, "BreakForFree", Tr("shop_break_free")).Owner()};
    piggy.shopPiggyBankEffectsParticles =
        AddGroup(card, "Glitter", {0, PICTURE_Y}, {200, 160})
            .Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                             .colors = {Palette::GOLD_LIGHT, Palette::GOLD},
                                             .additive = true,
                                             .rate = 10,
                                             .speed = {80, 260},
                                             .outward = true,
                                             .drag = 1.5f,
                                             .size = {24, 56}});
    piggy.shopPiggyBankIconNotification = AddCardBadge(card);
}

} // namespace

void BuildDeals(Object& area, Shop& shop) {
    using enum DailyDealCard::Type;
    BuildHappySlot(area, shop);
    AddDealCard(area, shop, Challenges, "Challenges", "shop_challenges", "teal", "item/challenges");
    AddDealCard(area, shop, Tickets, "Tickets", "shop_tickets", "green", "item/lucky_ticket");
    AddDealCard(area, shop, Wheels, "Wheels", "shop_wheels", "blue", "item/lucky_wheel");
    AddPiggyBank(area, *shop.m_shopController);
}

void BuildStripItems(Object& strip, Shop& shop) {
    Object& lobby = shop.m_shopController->Owner();
    Object& items = AddLayer(strip, "Items").SetActive(false);

    Object& offerCard = AddCard(items, "SpecialOffer", 0, "red", Tr("shop_special_offer"));
    AddIcon(offerCard, "Picture", "item/gift_5", {0, PICTURE_Y}, 400);
    // The strip's components sit on the lobby object and not on their cards, so they are outside
    // the layer that starts switched off.
    auto& offer = lobby.Add<SpecialOfferItem>();
    // One line for each element of the array, 60 units apart: -120, -180, -240 and so on
    // downwards.
    for (int line = 0; line < std::ssize(offer.shopSpecialOfferRewardInfo); ++line)
        offer.shopSpecialOfferRewardInfo[line] = AddNote(offerCard, "Line", "", -120 - 60 * float(line));

    Object& rewardCard = AddCard(items, "DailyReward", 1, "violet", Tr("shop_daily_reward"));
    auto& reward = lobby.Add<DailyRewardController>();
    reward.shopDailyRewardIconNotification = AddCardBadge(rewardCard).Owner();
    reward.shopDailyRewardBtnContent = AddIcon(rewardCard, "Picture", "item/gift_3", {0, PICTURE_Y}, 400).Owner();

    Object& videoCard = AddCard(items, "RewardedVideo", 2, "green", Tr("shop_video_chips"));
    auto& video = lobby.Add<RewardedVideoButton>();
    video.look.content = {AddIcon(videoCard, "Picture", "item/chips_1", {0, PICTURE_Y}, 400).Owner()};
    FacedButton& watch = AddWholeCardButton(videoCard, "Watch", video.look, "kit/button_blue", "kit/button_grey");
    watch.onClick.Connect(video, &RewardedVideoButton::PressedBtnRewardedVideo);
    Object& face = *watch.face;
    video.shopRewardedVideoBtnWatchVideo = AddPlateText(face, "Text", Tr("shop_watch")).Owner();
    video.shopRewardedVideoTime = AddPlateText(face, "Time", ShopDefs::GetVideoCooldownString()).Owner();

    // Comes last, so that each overlay is added after the contents of its card. It goes into the
    // card and not into the list being walked, and the controller gets the overlays in card order:
    // offer, reward, video.
    for (Object* item : items.Children())
        shop.m_shopController->overlayIAP.emplace_back(AddBlocker(*item, "Overlay").Owner().SetActive(false));
}

} // namespace Quorvel::Casino::ShopUi
