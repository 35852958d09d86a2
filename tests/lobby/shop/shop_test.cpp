/*
 * Runs the shop inside a real lobby scene and checks that purchases, gifts and spins pay exactly
 * once, whatever interrupts them. Open builds the scene and fills the fixture's references; a test
 * then clicks cards directly, lets simulated time pass and reads the player's record. CrashAndOpen
 * ends the game and starts it again, so only what was saved by then survives. SetOnline switches
 * the network and with it the clock that gifts depend on. Many tests set up the record before
 * Open, because the shop reads it while it is being built.
 */
#include "core/flow/game_manager.h"
#include "core/services/challenge_hooks.h"
#include "core/services/settings.h"
#include "engine/animation/particles.h"
#include "engine/device/device.h"
#include "kit/count_badge.h"
#include "lobby/lobby_controller.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/shop/cards/chips_card.h"
#include "lobby/shop/cards/diamonds_card.h"
#include "lobby/shop/cards/vip_card.h"
#include "lobby/shop/happy_slot/happy_slot_card.h"
#include "lobby/shop/ia_purchaser.h"
#include "lobby/shop/rules/happy_reel.h"
#include "lobby/shop/scene/shop_scene.h"
#include "lobby/shop/shop.h"
#include "lobby/shop/shop_carousel.h"
#include "lobby/shop/shop_controller.h"
#include "lobby/shop/strip/daily_reward_controller.h"
#include "lobby/shop/strip/daily_reward_item_script.h"
#include "lobby/shop/strip/piggy_bank_button.h"
#include "lobby/shop/strip/rewarded_video_button.h"
#include "lobby/shop/strip/special_offer_item.h"
#include "lobby/shop/widgets/countdown_view.h"
#include "lobby/shop/widgets/label_discount_script.h"
#include "lobby/shop/widgets/test_offer_inapp.h"
#include "lobby/top_bar/top_bar.h"
#include "support/game_fixture.h"

#include <map>

namespace Quorvel::Casino {
namespace {

using ChallengeHooks::Hook;

// The chips of a fresh record; totals are written as this plus what was paid.
constexpr std::int64_t START = MainDefs::DEFAULT_CHIPS;

/// A lobby with the shop and no other feature.
class ShopTest : public GameTest {
protected:
    // Can be called again in one test: it loads a new scene and replaces all three references, so
    // cards fetched before it belong to the old shop. The closing 1.6 seconds count towards any
    // date set before the call.
    void Open() {
        Scenes::Register("SceneLobby", [](Scene& scene) { BuildLobbyScene(scene, {BuildShop}); });
        lobby = Scenes::Load("SceneLobby")->Top().FindInChildren<LobbyController>();
        The::GameManager().Lobby = lobby;
        controller = lobby->Owner().Get<ShopController>();
        shop = controller->m_shop;
        // The counts are not cleared by a reopening, so they cover the whole test.
        ChallengeHooks::Reported().Connect(*shop, [this](const ChallengeHooks::Report& r) { ++reports[r.hook]; });
        Run(1.6f);
    }
    /// Ends the game with no warning, a frame after what was just done.
    void CrashAndOpen(std::int64_t hoursLater = 0) {
        Step(2);
        // The time is read before the kill and handed to the next start, or the restarted game
        // would not continue from the moment of the crash. An hour is 3,600,000 milliseconds. It
        // has to be set before the services start.
        const std::int64_t now = Device::UtcMilliseconds();
        Kill();
        Device::Simulated()->utcMillisecondsAtStart = now + hoursLater * 3'600'000;
        StartServices();
        Open();
    }
    // Time service and reachability switch together, so no test runs with one of them on and the
    // other off.
    static void SetOnline(bool online) {
        Settings::Set(Settings::TIME_SERVICE, online ? "" : "http://127.0.0.1:9");
        Device::Simulated()->reachable = online;
    }
    /// Spins the happy slot until it has landed on that reward.
    void SpinTo(int rewardId) {
        Random& random = Random::Stream("lobby");
        // Looks ahead for a state of the shared lobby stream from which the slot draws the wanted
        // reward. Each try spins on a copy, so the real stream moves by one step only when a try
        // fails; when the loop ends, the click below repeats the winning draw. Anything that takes
        // a number from the stream between the two would change the reward.
        for (ShopRules::HappyReel reel(1, -1, random); reel.DrawnReward() != rewardId;) {
            random.Next();
            Random trial = random;
            reel.Start(The::Data().happySlotRewardId, trial);
        }
        shop->m_happySlotCard->OnClickClaim();
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([=] { return The::Data().happySlotRewardId == rewardId; }, 8));
    }
    // The shop's own lock and the overlay over its bar are separate, and both must be gone.
    bool IsFree() const { return shop->TakesPresses() && !shop->m_barOverlay[0]->IsActiveSelf(); }

    Ref<LobbyController> lobby;
    Ref<ShopController> controller;
    Ref<Shop> shop;
    // Reading a missing hook with [] adds it with 0. Tests that compare the whole map must not do
    // that first.
    std::map<Hook, int> reports;
};

TEST_F(ShopTest, APackIsSavedAtOnceAndBoughtOnlyOnceWhileItPlays) {
    Open();
    shop->m_chipsCards[2]->OnClickBuy();
    shop->m_chipsCards[2]->OnClickBuy();
    // A card of another row is refused too, because the lock covers the shop and not just the card
    // that was clicked.
    shop->m_diamondsCards[1]->OnClickBuy();
    EXPECT_EQ(reports[Hook::MakePurchase], 1);
    // Only two frames pass before the kill, so the million must be saved at the purchase and not
    // when its animation ends.
    CrashAndOpen();
    EXPECT_EQ(The::Data().total, START + 1'000'000);
    shop->m_diamondsCards[1]->OnClickBuy();
    CrashAndOpen();
    // 10 diamonds and not 20: the click refused before the crash bought nothing later.
    EXPECT_EQ(The::Data().diamonds, 10);
}

// The cards' pictures bob on one wave along the row, each at a phase that its card's place gives: after a change of
// the screen's shape each rests where a start at that shape has it.
TEST_F(ShopTest, TheCardsPicturesBobAfterAChangeOfShapeAsAfterAStartAtIt) {
    // Climbs to the root and walks the tree depth first, so two shops of the same build list their
    // pictures in the same order and can be compared by index.
    const auto heights = [this] {
        const Object* top = &shop->m_chipsCards[0]->Owner();
        while (top->Parent()) top = top->Parent();
        std::vector<float> found;
        const std::function<void(const Object&)> walk = [&](const Object& object) {
            // The name is tested first because the root, where the walk starts, has no parent to
            // ask.
            if (object.Name() == "Picture" && object.Parent()->Name() == "Goods")
                found.push_back(object.AnchoredPosition().y);
            for (const Object* child : object.Children()) walk(*child);
        };
        walk(*top);
        return found;
    };
    Open();
    Run(0.7f);
    m_engine->SetScreenSize({1440, 1080});
    // 0.7 + 0.5 seconds match the 1.2 after the second Open. The waves are compared at the same
    // age, and differing times would fail even with the right phases.
    Run(0.5f);
    const std::vector<float> changed = heights();
    Open();
    Run(1.2f);
    const std::vector<float> started = heights();
    // Guards against a renamed object: two empty lists would otherwise agree.
    ASSERT_GT(changed.size(), 10);
    ASSERT_EQ(changed.size(), started.size());
    for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NEAR(changed[i], started[i], 0.05f) << "picture " << i;
}

TEST_F(ShopTest, ARefusedBuyGrantsNothingAndCanBeTriedAgain) {
    Open();
    const auto buyOfEachRow = [this](float pause) {
        shop->m_chipsCards[1]->OnClickBuy(), Run(pause);
        shop->m_diamondsCards[1]->OnClickBuy(), Run(pause);
        shop->m_vipCards[1]->OnClickBuy();
    };
    // Two refusals with different causes, a locked lobby and then no network. Neither may leave
    // the shop locked, or the third round could not buy.
    lobby->DisableScrollAndPress();
    buyOfEachRow(0);
    lobby->EnableScrollAndPress();
    SetOnline(false);
    buyOfEachRow(0);
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(reports[Hook::MakePurchase], 0);
    EXPECT_EQ(The::Data().total, START);

    SetOnline(true);
    // The pause lets one purchase finish playing before the next click, which would otherwise be
    // refused.
    buyOfEachRow(3.1f);
    // No time passes after the VIP card's click, so its purchase is reported at once and holds no
    // lock.
    EXPECT_EQ(reports[Hook::MakePurchase], 3);
    EXPECT_TRUE(IsFree());
}

TEST_F(ShopTest, OtherFeaturesGetTheirProducts) {
    Open();
    std::vector<std::string> got;
    controller->onSecretDealPurchased.Connect(*shop, [&](int index) { got.push_back(std::to_string(index)); });
    controller->onWheelPurchased.Connect(*shop, [&](std::string_view id) { got.emplace_back(id); });
    IAPurchaser& store = *controller->m_IAPurchaser;

    // The last letter gives the index, 2 for c, and the deal's listeners receive that number,
    // while the wheel's receive the full id.
    store.CompletePurchase("quorvel_casino_secret_deal_2c");
    EXPECT_TRUE(IsFree());
    store.CompletePurchase("nothing");
    controller->OnPurchaseCompleted("nothing");
    EXPECT_TRUE(IsFree());
    store.CompletePurchase("quorvel_casino_royal_wheel");
    // Unlike the deal, the wheel leaves the lobby locked after its purchase.
    EXPECT_TRUE(lobby->disabledScrollAndPress);
    EXPECT_EQ(got, (std::vector<std::string>{"2", "quorvel_casino_royal_wheel"}));
    EXPECT_EQ(reports[Hook::MakePurchase], 3);
    // An unknown product still gets a price text.
    EXPECT_EQ(IAPurchaser::GetPrice("nothing"), "11.99 €");
}

TEST_F(ShopTest, ClaimsCutOffByACrashPayOnce) {
    Open();
    // The second round clicks the same gifts after two restarts. One payment each, 2000 chips and
    // 1 diamond, means that the claim and the payment were both saved within two frames.
    for (int run = 0; run < 2; ++run) {
        shop->m_vipCards[0]->OnClickClaim();
        CrashAndOpen();
        shop->m_diamondsCards[0]->OnClickClaim();
        CrashAndOpen();
    }
    EXPECT_EQ(The::Data().total, START + 2000);
    EXPECT_EQ(The::Data().diamonds, 1);
}

TEST_F(ShopTest, GiftsWaitForTheClock) {
    SetOnline(false);
    Open();
    shop->m_vipCards[0]->OnClickClaim();
    shop->m_diamondsCards[0]->OnClickClaim();
    shop->m_happySlotCard->OnClickClaim();
    // A gift refused for want of the time must not leave a lock behind.
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(The::Data().total, START);

    SetOnline(true);
    Run(1.1f);
    shop->m_vipCards[0]->OnClickClaim();
    EXPECT_EQ(The::Data().total, START + 2000);
}

TEST_F(ShopTest, AWaitingVipCardRunsOutOnTime) {
    PlayerData& data = The::Data();
    data.vipCardBought[2] = data.vipCardBought[3] = true;
    data.vipCardSelected = 3;
    // Card 2 ended one tick ago and is dropped while the shop opens. Card 3 has 4 seconds left but
    // could be claimed only after 6.
    data.vipCardActiveCardCountdownEndDate[2] = NetworkTools::nowTicks - 1;
    data.vipCardActiveCardCountdownEndDate[3] = NetworkTools::nowTicks + 4 * Ticks::PER_SECOND;
    data.vipCardNextClaimCountdownEndDate[3] = NetworkTools::nowTicks + 6 * Ticks::PER_SECOND;
    Open();
    EXPECT_FALSE(data.vipCardBought[2]);
    EXPECT_TRUE(data.vipCardBought[3]);
    // With the opening's 1.6 seconds this makes 7.6, past both dates. The card ran out before its
    // claim came due, so the click pays nothing, and the selection falls back to 0.
    Run(6);
    shop->m_vipCards[3]->OnClickClaim();
    EXPECT_EQ(data.total, START);
    EXPECT_FALSE(data.vipCardBought[3]);
    EXPECT_EQ(data.vipCardSelected, 0);
    EXPECT_TRUE(shop->m_vipCards[3]->m_btnBuy->Owner().IsActiveSelf());
}

TEST_F(ShopTest, AVipCardPaysWhenItsWaitEndsAndAsAGift) {
    PlayerData& data = The::Data();
    data.vipCardNextClaimCountdownEndDate[0] = NetworkTools::nowTicks + 3 * Ticks::PER_SECOND;
    data.vipCardFreeCount[1] = 1;
    Open();
    // The clicks fall about 1.6, 4.7, 7.8 and 10.9 seconds after the start. Card 0 is refused at
    // first, as it waits 3 seconds; card 1 pays its single gift of 200,000 and then nothing; card
    // 0 pays its 2000 on the last click.
    for (const int id : {0, 1, 1, 0}) shop->m_vipCards[id]->OnClickClaim(), Run(3.1f);
    EXPECT_EQ(data.total, START + 200'000 + 2000);

    // The first argument is how many cards to add: none leaves card 5 unowned, one makes it run
    // for 90 days.
    lobby->topBar->AddVipCard(0, 5);
    EXPECT_FALSE(data.vipCardBought[5]);
    lobby->topBar->AddVipCard(1, 5);
    EXPECT_EQ(data.vipCardActiveCardCountdownEndDate[5], NetworkTools::nowTicks + 90 * Ticks::PER_DAY);
}

TEST_F(ShopTest, AnUnplayedHappySpinOutlastsRestartsAndAnInterruptedOneIsLost) {
    Open();
    SpinTo(4);
    Run(5);
    const auto ready = [this] { return shop->m_happySlotCard->m_notification->Count() == 1; };
    CrashAndOpen(10);
    EXPECT_FALSE(ready());
    // 24 hours less the 10 skipped leave 14, minus the seconds played since the spin. The last
    // digit is left open for those.
    EXPECT_TRUE(shop->m_happySlotCard->m_nextRewardInfo->value->Text().starts_with("13:59:5"));
    // 10 + 15 hours pass the 24, and the next restart must keep the spin that is ready.
    CrashAndOpen(15);
    CrashAndOpen();
    EXPECT_TRUE(ready());
    shop->m_happySlotCard->OnClickClaim();
    // Killed two frames into the spin: the spin is already used up, although its reward never
    // came.
    CrashAndOpen();
    EXPECT_FALSE(ready());
}

TEST_F(ShopTest, AHappySpinKeepsTheLobbyLockedUntilItHasPaid) {
    Open();
    SpinTo(3);
    // Adding a card unlocks nothing while the reel's reward is still to be paid.
    lobby->topBar->AddVipCard(1, 5);
    EXPECT_TRUE(lobby->disabledScrollAndPress);
    ASSERT_TRUE(RunUntil([this] { return !lobby->disabledScrollAndPress; }, 2));
    EXPECT_EQ(The::Data().ticketCount, (std::array{2, 0}));
    // Time for a second report to turn up, if there were one.
    Run(2);
    EXPECT_EQ(reports[Hook::CollectHappySlot], 1);
}

TEST_F(ShopTest, TheCrazyDealSurvivesARefusalAndPaysItsBundleOnce) {
    Open();
    SpinTo(10);
    Run(1);
    // The won deal only waits to be bought, so the shop must be usable meanwhile.
    EXPECT_TRUE(IsFree());
    const Object& buy = shop->m_happySlotCard->m_btnBuy->Owner();
    SetOnline(false);
    Tap(buy);
    EXPECT_EQ(The::Data().total, START);
    SetOnline(true);
    Tap(buy);
    // The second tap falls while the first purchase plays and must not pay the bundle again.
    Tap(buy);
    Run(4);
    const PlayerData& data = The::Data();
    EXPECT_EQ(data.total, START + 100'000);
    EXPECT_EQ(data.diamonds, 10);
    EXPECT_EQ(data.wheelCount, (std::array{0, 1}));
    EXPECT_EQ(data.ticketCount, (std::array{0, 1}));
    // Comparing the whole map also rules out reports of any other kind.
    EXPECT_EQ(reports, (std::map<Hook, int>{{Hook::CollectHappySlot, 1}, {Hook::MakePurchase, 1}}));
    EXPECT_TRUE(IsFree());
}

TEST_F(ShopTest, ThePiggyBankSpendsAFreeBreakOnlyWhenItHoldsChips) {
    Open();
    PlayerData& data = The::Data();
    lobby->topBar->AddPiggyBank(2);
    // The bank is still empty, so the press must keep both free breaks.
    controller->PressedBtnPiggyBank();
    EXPECT_EQ(data.piggyBankCount, 2);

    data.piggyBankBalance = 777;
    // One frame for the bank's button to see the balance written straight into the record.
    Step();
    controller->PressedBtnPiggyBank();
    Run(2.5f);
    EXPECT_EQ(data.total, START + 777);
    EXPECT_EQ(controller->m_piggyBank->shopPiggyBankIconNotification->Count(), 1);
    EXPECT_FALSE(controller->m_piggyBank->look.activeBg->IsActiveSelf());
    EXPECT_EQ(reports, (std::map<Hook, int>{{Hook::BreakPiggyBank, 1}, {Hook::MakePurchase, 1}}));
    EXPECT_TRUE(IsFree());

    data.piggyBankBalance = 1;
    data.piggyBankFull = true;
    controller->PressedBtnPiggyBank();
    // Checked with no frame in between: the press itself clears the full mark, and the count
    // stands at 1.
    EXPECT_FALSE(data.piggyBankTutorial || data.piggyBankFull);
    EXPECT_EQ(data.piggyBankCount, 1);
}

TEST_F(ShopTest, ADealCardCountsItsPartsAndIsLitAgainOnlyByAGift) {
    Open();
    const DailyDealCard& card = shop->DealCard(DailyDealCard::Type::Tickets);
    shop->SetActiveParts(DailyDealCard::Type::Tickets, {0, 0});
    // A negative part takes nothing from the others: -1 and 2 count as 2. Setting parts also
    // leaves the card unlit, whereas the gift below raises the count to 3 and lights it.
    shop->SetActiveParts(DailyDealCard::Type::Tickets, {-1, 2});
    Run(0.5f);
    EXPECT_EQ(card.m_notification->Count(), 2);
    EXPECT_FALSE(card.m_bgActive->IsActiveSelf());
    lobby->topBar->AddTickets(1, true);
    EXPECT_EQ(card.m_notification->Count(), 3);
    EXPECT_TRUE(card.m_bgActive->IsActiveSelf());

    The::Data().challengeActive = true;
    The::Data().challengeItemActive = {true, false, true};
    controller->SetChallengesNotifications();
    // Two of the three challenge items are active.
    EXPECT_EQ(shop->DealCard(DailyDealCard::Type::Challenges).m_notification->Count(), 2);
}

TEST_F(ShopTest, ASwipeMovesOneAreaAtMostAndAlwaysComesToRest) {
    Open();
    const ShopCarousel& carousel = *shop->m_carousel;
    // Each swipe starts where the last one ended. 900 to the right has no area to go to, 120 is
    // too short, and 1400 moves one area only. 900 over 400 frames is too slow to count, even
    // though it is longer than the 500 that goes back.
    const struct {
        float by;
        int frames, area;
    } swipes[]{{900, 10, 0}, {-120, 10, 0}, {-1400, 10, 1}, {-900, 400, 1}, {500, 10, 0}};
    for (const auto& swipe : swipes) {
        Drag(carousel.m_scrollRect->Owner(), {swipe.by, 0}, swipe.frames);
        Run(1);
        EXPECT_EQ(carousel.ActualArea(), swipe.area) << swipe.by;
        EXPECT_NEAR(carousel.m_areas[swipe.area]->WorldPosition().x, 0, 0.01f);
        // Reads the area after the resting one, so a case that ends on the last area would read
        // past the list.
        EXPECT_NEAR(carousel.m_areas[swipe.area + 1]->Scale().x, 0.7f, 0.01f);
    }
}

TEST_F(ShopTest, TheDormantOffersFollowTheRecord) {
    PlayerData& data = The::Data();
    data.piggyBankTutorial = data.rewardedVideoReady = false;
    data.specialOfferId = 0;
    // Two days behind with offer 0, so opening online catches up to offer 2, whose text is checked
    // below.
    data.specialOfferLastDate = NetworkTools::nowTicks - 2 * Ticks::PER_DAY;
    data.chipsAdRewardSelected = -1;
    data.chipsRewardNextDate = NetworkTools::nowTicks + 3 * Ticks::PER_SECOND;
    Open();
    EXPECT_EQ(lobby->Owner().Get<SpecialOfferItem>().shopSpecialOfferRewardInfo[2]->Text(), "<b>+3x</b>  Piggy bank");
    EXPECT_EQ(controller->GetShopLimits(), (StripLimits{715, 0}));
    EXPECT_TRUE(lobby->Owner().Get<RewardedVideoButton>().shopRewardedVideoTime->IsActiveSelf());
    EXPECT_EQ(shop->m_chipsCards[0]->m_adRewards->Alpha(), 0.25f);
    // 1.6 + 2 seconds pass the 3 that the chips reward had to wait, so the first reward becomes
    // selected.
    Run(2);
    EXPECT_EQ(data.chipsAdRewardSelected, 0);
    EXPECT_TRUE(shop->m_chipsCards[0]->m_adRewardItems[0].selector->IsActiveSelf());
}

TEST_F(ShopTest, DaysMissedOfflineAllCountForTheSpecialOffer) {
    PlayerData& data = The::Data();
    data.piggyBankTutorial = false;
    data.specialOfferId = 0;
    data.specialOfferLastDate = NetworkTools::nowTicks - 2 * Ticks::PER_DAY;
    SetOnline(false);
    Open();
    // Without a network time the missed days can't be counted yet; once it is there, both are made
    // up together.
    EXPECT_EQ(data.specialOfferId, 0);
    const DailyRewardController& reward = lobby->Owner().Get<DailyRewardController>();
    EXPECT_EQ(reward.shopDailyRewardBtnContent->Alpha(), 0.4f);
    SetOnline(true);
    Run(1);
    EXPECT_EQ(data.specialOfferId, 2);
    // The daily reward stays dormant: its prizes are known, and none is ever ready.
    EXPECT_EQ(reward.pricesDailyReward[4], 1000);
    EXPECT_EQ(reward.pricesDRHappySlot[3], 800);
    EXPECT_FALSE(DailyRewardController::IsDailyRewardReady());
}

TEST_F(ShopTest, TheSmallWidgetsWork) {
    Object& canvas = Build([](Object& root) {
        root.AddChild("Sticker").Add<LabelDiscountScript>();
        auto& offer = root.Add<TestOfferInapp>();
        offer.offerInapp = 12;
        offer.offerInappValue = root.AddChild("Value").Add<Label>();
        // The lifetime of 9 outlasts the test, so all 5 particles of the burst are still there to
        // be counted.
        offer.particles = root.AddChild("Burst").Add<Particles>(ParticleSettings{.burst = 5, .lifetime = {9}});
        root.Add<DailyRewardItemScript>().game = root;
    });
    auto& offer = canvas.Get<TestOfferInapp>();
    offer.OnPurchaseCompletedTestOfferInapp("");
    const Object& sticker = canvas.Child("Sticker");
    ASSERT_TRUE(RunUntil([&] { return sticker.Rotation() == 45; }, 1.1f));
    Step(60);
    EXPECT_EQ(sticker.Rotation(), 30);
    EXPECT_EQ(offer.offerInappValue->Text(), "0");
    EXPECT_EQ(offer.particles->Count(), 5);

    canvas.Get<DailyRewardItemScript>().PressedItem();
    // The root is set as the item's game but has no component that takes the press, which must
    // give one warning and not a failure.
    EXPECT_EQ(TakeWarnings().size(), 1u) << "nobody receives the press";
}

} // namespace
} // namespace Quorvel::Casino
