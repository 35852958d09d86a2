/*
 * Drives the event panels of a running lobby from the outside: a test prepares the shared record
 * behind The::Data(), opens the lobby on a simulated clock, calls panel methods or raises button
 * clicks, runs time forward, and compares the record, badges and labels. Values written before
 * Open are there for the panels' first check, while values written afterwards count from the next
 * claim or check on. The fixture also counts the challenge reports that the panels cause.
 * Restarting replaces the lobby, so references to panels have to be fetched again after
 * CrashAndOpen or OpenOn.
 */
#include "../lobby/bare_lobby.h"
#include "core/services/challenge_hooks.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/scene/screen.h"
#include "engine/text/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/festival/millionaires_festival.h"
#include "events/fun/neverending_fun.h"
#include "events/grand_prize/casino_grand_prize.h"
#include "events/piggy_bank/piggy_bank.h"
#include "events/piggy_bank/special_offer.h"
#include "events/scene/event_panels_scene.h"
#include "events/secret_deals/secret_deals.h"
#include "events/secret_deals/secret_deals_item.h"
#include "kit/faced_button.h"
#include "lobby/shop/scene/shop_scene.h"
#include "lobby/top_bar/top_bar.h"

#include <map>

namespace Quorvel::Casino {
namespace {

using ChallengeHooks::Hook;

/// The lobby with the shop and the event panels, on a clock that the test sets.
class EventsTest : public BareLobbyTest {
protected:
    using BareLobbyTest::BareLobbyTest;

    // The 1.5 seconds at the end are part of the contract: the tests read badges and start dates
    // right after Open, so the panels' first checks must have run by then.
    void Open(bool festivalForced = true) {
        OpenLobby({[festivalForced](const LobbyMounts& mounts) {
                       mounts.topBar.MILLIONAIRES_FESTIVAL_FORCED = festivalForced;
                   },
                   BuildShop, BuildEventPanels});
        // Connected after OpenLobby has returned, so reports raised while the lobby is being built
        // are not counted. The map is not cleared when a test opens the lobby again.
        ChallengeHooks::Reported().Connect(*m_lobby, [this](const ChallengeHooks::Report& r) { ++reports[r.hook]; });
        Run(1.5f);
    }
    /// Ends the game with no warning and opens it again, at the given date or as much later.
    void CrashAndOpen(std::int64_t secondsLater = 0) {
        Step(2);
        // Read before Kill, because the simulated time of the next start is worked out from the
        // moment of the crash.
        const std::int64_t now = Device::UtcMilliseconds();
        Kill();
        // Set between Kill and StartServices, so the services already start on the new time. With
        // secondsLater at 60, the new start lies 60,000 ms after the crash.
        Device::Simulated()->utcMillisecondsAtStart = now + secondsLater * 1000;
        StartServices();
        Open();
    }
    void OpenOn(int year, int month, int day) {
        Kill();
        // Noon of the given day, turned from ticks since the calendar's own zero into milliseconds
        // since the Unix epoch, which is the unit the device takes.
        Device::Simulated()->utcMillisecondsAtStart =
            (Ticks::FromDate({year, month, day, 12}) - Ticks::UNIX_EPOCH) / Ticks::PER_MILLISECOND;
        StartServices();
        Open();
    }
    template <class Panel>
    Panel& Get() const {
        // The panels are looked up on the object that carries the top bar, so the lobby has to be
        // open. The reference belongs to the present lobby.
        return m_lobby->topBar->Owner().Get<Panel>();
    }
    template <class Panel>
    Object& In(std::string_view path) const {
        return Get<Panel>().m_main->Child(path);
    }
    // Reads the number off the label in the badge's first child. A hidden badge counts as 0, so a
    // test cannot tell it from a visible one that says 0; a text that does not begin with a number
    // makes std::stoi throw.
    int Badge(TopBar::TopBarItem item) const {
        Object& badge = *m_lobby->topBar->m_notifications[int(item)];
        return badge.IsActiveSelf() ? std::stoi(badge.Child(0).Get<Label>().Text()) : 0;
    }

    // Indexing a hook that was never reported creates it with 0, so a test can expect 0 without
    // looking the entry up first.
    std::map<Hook, int> reports;
};

using Item = TopBar::TopBarItem;

TEST_F(EventsTest, WinsInTheGamesFillTheFestivalAndItsPacksCanBeClaimedAfterARestart) {
    Open();
    ChallengeHooks::WinInGame(GamesDefs::ID_GAME_POKER, 1'500'000);
    ChallengeHooks::WinInGame(GamesDefs::ID_GAME_ROULETTE, 600'000);
    ChallengeHooks::LoseInGame(GamesDefs::ID_GAME_ROULETTE, 900'000);
    Run(0.5f);
    // The two wins add up, 1,500,000 + 600,000, and the loss of 900,000 neither adds nor
    // subtracts. That passes the limits of the first two packs but not the third one at 5M, hence
    // the badge of 2.
    EXPECT_EQ(The::Data().millionairesFestivalCollectedPoints, 2'100'000);
    EXPECT_EQ(Badge(Item::MillionairesFestival), 2);

    // Read again at the check: the claim button works without a new win.
    CrashAndOpen(60);
    EXPECT_EQ(Badge(Item::MillionairesFestival), 2);
    auto& festival = Get<MillionairesFestival>();
    festival.Show();
    Run(0.6f);
    EXPECT_TRUE(festival.m_btnClaim->IsInteractable());
    // One call takes both packs: the second chains on after the first, and six seconds cover the
    // whole chain. Interactions are blocked meanwhile and must be released at its end, or the
    // panel would stay stuck.
    festival.Claim();
    Run(6);
    EXPECT_EQ(The::Data().millionairesFestivalClaimed, (std::array{true, true, false, false, false}));
    EXPECT_EQ(The::Data().wheelCount[0], 2);
    EXPECT_EQ(The::Data().diamonds, 5);
    EXPECT_FALSE(festival.IsInteractionsDisabled());
}

TEST_F(EventsTest, WithoutItsButtonNoFestivalStartsNorTheFunThatComesWithIt) {
    // A start date that stays 0 shows that the festival never began, which is more than being
    // inactive at this moment.
    Open(false); // a new player, who has not played on seven days
    EXPECT_FALSE(m_lobby->topBar->IsMillionairesFestivalActive());
    EXPECT_EQ(The::Data().millionairesFestivalStartDate, 0);
    EXPECT_FALSE(m_lobby->topBar->IsNeverendingFunActive());
    EXPECT_FALSE(The::Data().neverendingFunActive);
}

TEST_F(EventsTest, AGroupWithoutCyclesHidesTheFunAndSaysSoOnce) {
    // Past the first regular date, with short sessions and a recent payment.
    The::Data().neverendingFunFirstStartDate = Ticks::FromDate({2026, 6, 1});
    // An average of 200 with a payment eleven days before the clock's 15 July gives group 0, the
    // one that has no cycles.
    The::Data().sessionTimeAverage = 200;
    The::Data().payer = true;
    The::Data().lastPaymentDate = Ticks::FromDate({2026, 7, 4});
    Open();
    // Long enough for two of the minute checks after the first, so a line that were written at
    // each check would be counted more than once below.
    Run(130); // the check comes back every minute between cycles
    EXPECT_FALSE(m_lobby->topBar->IsNeverendingFunActive());
    EXPECT_EQ(The::Data().neverendingFunPlayerGroup, 0);
    EXPECT_EQ(std::ranges::count(m_lines, std::string("group: 0 > X (hide button Neverending Fun)")), 1);
    EXPECT_EQ(std::ranges::count(m_lines, std::string("new payer")), 1);
}

TEST_F(EventsTest, AChainOfClaimsThatOutlastsTheFestivalLetsThePanelClose) {
    // Enough points for three packs, so after the first claim a second pack is waiting. It is the
    // end of the festival that has to break the chain, not a lack of points.
    The::Data().millionairesFestivalCollectedPoints = 5'000'000;
    The::Data().millionairesFestivalStartDate =
        Ticks::FromDate({2026, 7, 14, 12}) + 2 * Ticks::PER_SECOND; // two seconds left at the clock's noon
    The::Data().millionairesFestivalActive = true;
    Open();
    auto& festival = Get<MillionairesFestival>();
    festival.Show();
    Run(0.3f);
    // Open has used 1.5 s and showing the panel 0.3 s of the two seconds left, so this claim
    // begins with at most 0.2 s to go and its icons are still playing when the festival ends.
    festival.Claim();
    Run(4);
    EXPECT_FALSE(festival.IsActive());
    EXPECT_FALSE(festival.IsInteractionsDisabled());
    // The second pack was within reach by points but must not be paid once the festival is over.
    EXPECT_EQ(The::Data().millionairesFestivalClaimed[1], false);
    festival.Hide();
    Run(0.3f);
    EXPECT_FALSE(festival.IsOpen());
}

TEST_F(EventsTest, AChoiceOfVolumeFourPaysItsPackOnceAndGrantsAtOnce) {
    // A high total of 900M in each entry puts the player into the fourth volume, whose later packs
    // offer a choice between prizes and chips.
    The::Data().highestTotal.fill(900'000'000);
    The::Data().millionairesFestivalCollectedPoints = 2'600'000'000;
    Open();
    auto& festival = Get<MillionairesFestival>();
    EXPECT_EQ(festival.m_vol->Text(), "Vol. IV");
    // Marked after Open, when the volume and festival are settled, so that the next claim lands on
    // the third pack, index 2, which opens the dialog.
    The::Data().millionairesFestivalClaimed[0] = The::Data().millionairesFestivalClaimed[1] = true;
    festival.Show();
    Run(0.6f);
    festival.Claim();
    Run(0.3f);
    ASSERT_TRUE(festival.m_dialogOptions->IsActiveSelf());
    EXPECT_EQ(festival.m_dialogOptionsDiamondsValue->Text(), "120");
    EXPECT_EQ(festival.m_dialogOptionsRoyalWheelValue->Text(), "2x");
    // The piggy bank is a single item without a count, so its value label is hidden instead of
    // saying 1x.
    EXPECT_FALSE(festival.m_dialogOptionsPiggyBankValue->Owner().IsActiveSelf());
    EXPECT_EQ(festival.m_dialogOptionsChipsValue->Text(), "25M");

    const std::int64_t total = The::Data().total;
    // Button 1 takes the chips and button 0 the prizes. The total is read beforehand, so the
    // difference shows exactly one payment of 25M.
    festival.m_btnDialogOptions[1]->onClick.Raise();
    // A second claim at this point must neither pay the pack again nor open another one.
    festival.Claim(); // while the choice is still pending
    Run(0.25f);
    EXPECT_EQ(The::Data().total, total + 25'000'000);
    EXPECT_TRUE(The::Data().millionairesFestivalClaimed[2]);

    // The next pack chains on by itself; its piggy bank reaches the record with the choice, not with the icons.
    Run(2.8f);
    ASSERT_TRUE(festival.m_dialogOptions->IsActiveSelf());
    const int piggies = The::Data().piggyBankCount;
    // This time the prizes are chosen: the piggy bank count rises by one, and the chips stay where
    // the first choice left them.
    festival.m_btnDialogOptions[0]->onClick.Raise();
    Run(0.25f);
    EXPECT_EQ(The::Data().piggyBankCount, piggies + 1);
    EXPECT_EQ(The::Data().wheelCount[1], 5);
    EXPECT_EQ(The::Data().total, total + 25'000'000);
}

// A gift's icons, from the claim on, are where a claim at the screen's new shape puts them at that moment, whenever
// the shape changes: as they come out of the gift one after another, on the piggy bank's way to the top bar, and
// resting on its button there while they fade.
TEST_F(EventsTest, AGiftsIconsFollowAChangeOfShapeAsAClaimAtThatShapeLaysThemOut) {
    // Plays one claim in a new game and returns where its icons are, in child order. Both times
    // count from the claim, and changeAt must not be later than seenAt. With no reshaped size the
    // screen keeps its first shape, which gives the run to compare with.
    const auto icons = [this](Vec2 screen, float changeAt, std::optional<Vec2> reshaped, float seenAt) {
        // A full restart for each run, so no icon, claim or screen size of the run before can leak
        // into this one.
        Kill();
        m_engine->SetScreenSize(screen);
        StartServices();
        PlayerData& data = The::Data();
        data.highestTotal.fill(900'000'000);
        // Vol. IV's first pack alone: three royal wheels and a piggy bank, among its diamonds.
        data.millionairesFestivalCollectedPoints = 600'000'000;
        data.millionairesFestivalClaimed.fill(false);
        Open();
        auto& festival = Get<MillionairesFestival>();
        festival.Show();
        Run(0.6f);
        // Seeded right before the claim, so both runs of a pair draw the same random numbers and a
        // difference in place can come from the change of shape alone.
        Random::Reseed(5);
        festival.Claim();
        Run(changeAt);
        if (reshaped) m_engine->SetScreenSize(*reshaped);
        // When both times are equal this runs for zero seconds, so the places are read straight
        // after the change of shape.
        Run(seenAt - changeAt);
        std::vector<Vec2> places;
        for (int i = 0; i < festival.m_content->ChildCount(); ++i)
            if (const Object& icon = festival.m_content->Child(i); icon.Name() == "Reward")
                places.push_back(icon.WorldPosition());
        return places;
    };
    // Two moments look at the very instant of the change and two look later, 0.18 s and 0.5 s
    // after it. Icons that are put right at first and then continue on an old path fail the later
    // ones.
    const struct {
        float changeAt, seenAt;
    } moments[] = {{0.02f, 0.2f}, {1.1f, 1.1f}, {1.1f, 1.6f}, {1.6f, 1.6f}};
    for (const auto [changeAt, seenAt] : moments) {
        // One shape is narrower (4:3) and one wider (21:9) than the 16:9 screen the claim starts
        // on, all with the same height, so places have to move inwards in one case and outwards in
        // the other.
        for (const Vec2 shape : {Vec2{1440, 1080}, Vec2{2520, 1080}}) {
            SCOPED_TRACE(testing::Message() << "changed at " << changeAt << " s to " << shape.x << "x" << shape.y
                                            << ", seen at " << seenAt << " s");
            const std::vector<Vec2> changed = icons({1920, 1080}, changeAt, shape, seenAt);
            const std::vector<Vec2> started = icons(shape, changeAt, std::nullopt, seenAt);
            // Fixes the number of icons, since two empty lists would agree as well. The asserts
            // also stop the test before the loop could index past the shorter list.
            ASSERT_EQ(changed.size(), 4);
            ASSERT_EQ(changed.size(), started.size());
            for (std::size_t i = 0; i < changed.size(); ++i)
                EXPECT_LT(Distance(changed[i], started[i]), 0.001f) << "icon " << i;
        }
    }
}

/// The festival at one shape of screen.
class FestivalChoice : public EventsTest, public testing::WithParamInterface<Vec2> {
protected:
    // The screen's size goes through the inherited constructor, so the services start with the
    // shape under test and are not reshaped afterwards.
    FestivalChoice() : EventsTest(GetParam()) {}
};

TEST_P(FestivalChoice, ItsShadeCoversTheWholeScreenAndEveryPrizeIsNamedWithinItsWell) {
    The::Data().highestTotal.fill(900'000'000);
    // With the first two packs marked below, 1,000M points make the third pack the next one, and
    // its claim opens the dialog.
    The::Data().millionairesFestivalCollectedPoints = 1'000'000'000;
    Open();
    The::Data().millionairesFestivalClaimed[0] = The::Data().millionairesFestivalClaimed[1] = true;
    auto& festival = Get<MillionairesFestival>();
    festival.Show();
    Run(0.6f);
    festival.Claim();
    Run(0.5f);
    ASSERT_TRUE(festival.m_dialogOptions->IsActiveInHierarchy());

    // 1. The shade reaches every edge of the screen, the top bar's corners and the lobby's side strips included,
    // and lies over the festival's body.
    const Object& shade = *festival.m_dialogOptionsShade;
    ASSERT_TRUE(shade.IsActiveInHierarchy());
    EXPECT_NEAR(shade.Alpha(), 1, 0.01f);
    const Rect covered = shade.WorldRect();
    // World coordinates have their origin at the screen's centre, so the edges lie at plus and
    // minus half the size. The 0.001 taken off allows for rounding.
    const Vec2 half = Screen::WorldSize() / 2.f - 0.001f;
    EXPECT_LE(covered.min.x, -half.x);
    EXPECT_LE(covered.min.y, -half.y);
    EXPECT_GE(covered.max.x, half.x);
    EXPECT_GE(covered.max.y, half.y);
    // Climbs to the ancestor that sits directly under the panel's main object and returns its
    // place among the siblings, where a later one lies on top. The object must be a descendant of
    // that main object, or the climb runs past the root.
    const auto layerOf = [&festival](const Object& object) {
        const Object* layer = &object;
        while (layer->Parent() != &*festival.m_main) layer = layer->Parent();
        return layer->SiblingIndex();
    };
    EXPECT_GT(layerOf(shade), layerOf(*festival.m_content));
    EXPECT_EQ(shade.Parent(), festival.m_dialogOptions->Parent());
    // Within their common parent the order is reversed in meaning: the shade has to stay below the
    // dialog, or it would cover the choices too.
    EXPECT_LT(shade.SiblingIndex(), festival.m_dialogOptions->SiblingIndex());

    // 2. The piggy bank, shown without a count, is named; its name and every count keep within the well.
    EXPECT_FALSE(festival.m_dialogOptionsPiggyBankValue->Owner().IsActiveSelf());
    ASSERT_TRUE(festival.m_dialogOptionsPiggyBankCaption->IsActiveInHierarchy());
    EXPECT_EQ(festival.m_dialogOptionsPiggyBankCaption->Get<Label>().Text(), Texts::Get("piggy_title"));
    const Object& well = festival.m_dialogOptions->Child("Prizes");
    const Rect inside = well.WorldRect();
    // The margin scales with the well: a width of 490 leaves 17 on each side, a width of 980
    // leaves 34.
    const float rim = inside.Size().x * 17 / 490;
    for (const Object* word :
         {&festival.m_dialogOptionsDiamondsValue->Owner(), &festival.m_dialogOptionsRoyalWheelValue->Owner(),
          &*festival.m_dialogOptionsPiggyBankCaption}) {
        // A prize that this pack does not offer has its label hidden, and a hidden label's
        // rectangle says nothing about the layout.
        if (!word->IsActiveInHierarchy()) continue;
        const Rect rect = word->WorldRect();
        EXPECT_GE(rect.min.x, inside.min.x + rim) << word->Path();
        EXPECT_LE(rect.max.x, inside.max.x - rim) << word->Path();
    }

    // 3. Once chosen, the shade goes with the dialog.
    festival.m_btnDialogOptions[1]->onClick.Raise();
    Run(0.3f);
    EXPECT_FALSE(shade.IsActiveSelf());
    EXPECT_FALSE(festival.m_dialogOptions->IsActiveSelf());
}

// Runs the test once for each entry of SCREEN_SHAPES, with ShapeName giving the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, FestivalChoice, SCREEN_SHAPES, ShapeName);

TEST_F(EventsTest, ARaisedVolumeRewritesTheLimits) {
    Open();
    EXPECT_EQ(Get<MillionairesFestival>().m_limit[2]->Text(), "5M");
    // The first volume has three packs, so the fourth gift, index 3, is hidden until the volume
    // rises.
    EXPECT_FALSE(Get<MillionairesFestival>().m_gift[3]->IsActiveSelf());
    The::Data().highestTotal.fill(6'000'000);
    // The crash gives no warning, so the raised totals must be saved here to be in the record that
    // the next start loads. An average of 6M is above the 5M border of the second volume.
    The::SaveData();
    CrashAndOpen(60);
    EXPECT_EQ(Get<MillionairesFestival>().m_vol->Text(), "Vol. II");
    EXPECT_EQ(Get<MillionairesFestival>().m_limit[3]->Text(), "50M");
    EXPECT_TRUE(Get<MillionairesFestival>().m_gift[3]->IsActiveSelf());
    // A check that finds the player grown into another volume asks for the save that keeps it.
    Run(2);
    // Makes sure that no earlier save is still waiting, otherwise the last expectation would hold
    // without the check having asked for one.
    ASSERT_FALSE(The::PlayerManager().SavePending());
    // 60M is above the 50M border of the third volume, index 2; the fourth would need payments as
    // well.
    The::Data().highestTotal.fill(60'000'000);
    Get<MillionairesFestival>().CheckMillionairesFestival();
    EXPECT_EQ(The::Data().millionairesFestivalVol, 2);
    EXPECT_TRUE(The::PlayerManager().SavePending());
}

TEST_F(EventsTest, TheGrandPrizeShowsItsPointsAfterARestart) {
    The::Data().casinoGrandPrizeCollectedLoyaltyPoints = 500;
    Open();
    EXPECT_EQ(Badge(Item::CasinoGrandPrize), 3); // two prizes and the points button
    auto& prize = Get<CasinoGrandPrize>();
    prize.Show();
    Run(1.2f);
    EXPECT_EQ(prize.m_loyaltyPointsValue->Text(), "500");
    // With 500 points the first two prizes are reached, but the ladder offers just the highest of
    // them, so button 0 stays hidden and button 1 shows.
    EXPECT_FALSE(prize.m_btnClaim[0]->Owner().IsActiveSelf());
    EXPECT_TRUE(prize.m_btnClaim[1]->Owner().IsActiveSelf());

    // Tokens from a deal are capped, and the challenges hear of the whole amount.
    The::Data().casinoGrandPrizeCollectedLoyaltyPoints = 2400;
    // 2400 + 250 would be 2650; the record stops at the ladder's end, 2500.
    m_lobby->topBar->AddTokens(250);
    EXPECT_EQ(The::Data().casinoGrandPrizeCollectedLoyaltyPoints, 2500);
    EXPECT_EQ(reports[Hook::GetTokensInCasinoGrandPrize], 1);

    const std::int64_t total = The::Data().total;
    prize.Claim(2);
    // Ignored while the top prize plays: the count of claims stays at 1 and the total has risen by
    // that one prize.
    prize.Claim(1); // while the first plays
    EXPECT_EQ(reports[Hook::ClaimInCasinoGrandPrize], 1);
    EXPECT_EQ(The::Data().total, total + 1'000'000'000);
    // The remaining prizes go from the top down, with three seconds before each so that the claim
    // before it has finished. After the last one no time runs, which leaves the ladder complete
    // but not yet reset.
    for (const int id : {1, 0}) {
        Run(3);
        prize.Claim(id);
    }
    // Closed before the ladder started again: it starts again at the next check.
    EXPECT_EQ(reports[Hook::ClaimInCasinoGrandPrize], 3);
    EXPECT_EQ(The::Data().casinoGrandPrizeClaimed, (std::array{true, true, true}));
    CrashAndOpen(60);
    EXPECT_EQ(The::Data().casinoGrandPrizeClaimed, (std::array{false, false, false}));
    EXPECT_EQ(The::Data().casinoGrandPrizeCollectedLoyaltyPoints, 0);
}

TEST_F(EventsTest, PanelsWaitForTheClockAndTheSpecialOfferOpensEmpty) {
    // Without a known time no event may start, since a start date taken from an unset clock would
    // be kept in the record.
    NetworkTools::timeSet = false;
    Open();
    EXPECT_EQ(Badge(Item::CasinoGrandPrize), 0);
    EXPECT_EQ(The::Data().casinoGrandPrizeStartDate, 0);
    NetworkTools::timeSet = true;
    Run(1.2f);
    EXPECT_GT(The::Data().casinoGrandPrizeStartDate, 0);
    // No prize is reached yet, so the 1 stands for the points button alone.
    EXPECT_EQ(Badge(Item::CasinoGrandPrize), 1);

    auto& offer = Get<SpecialOffer>();
    offer.Show();
    Run(0.4f);
    EXPECT_TRUE(offer.IsOpen());
    // Goes through a tap on the close button itself, so the button's wiring is covered and not
    // just Hide.
    Tap(In<SpecialOffer>("Panel/Close"));
    Run(0.3f);
    EXPECT_FALSE(offer.IsOpen());
}

TEST_F(EventsTest, ThePiggyBankPaysWhatTheRecordHolds) {
    Open();
    auto& piggy = Get<PiggyBank>();
    // Changed behind the panel's back after Open. Show must read the record again, and Break must
    // pay from the record, not from an amount the panel remembered.
    The::Data().piggyBankBalance = 0; // broken in the shop meanwhile
    piggy.Show();
    Run(0.5f);
    EXPECT_EQ(piggy.m_reward->Text(), "0");
    const std::int64_t total = The::Data().total;
    piggy.Break();
    EXPECT_EQ(The::Data().total, total);
    // Breaking an empty bank pays nothing and must not count towards a challenge either.
    EXPECT_EQ(reports[Hook::BreakPiggyBank], 0);
}

TEST_F(EventsTest, BoughtAndFreeDealsAreTakenOnceAndAnAdvertChangesNothing) {
    OpenOn(2026, 12, 25);
    auto& deals = Get<SecretDeals>();
    ASSERT_EQ(deals.Items().size(), 14u);
    EXPECT_EQ(Badge(Item::SecretDeals), 14);
    deals.Show();
    Run(0.6f);

    SecretDealsItem& advert = *deals.Items()[1];
    advert.m_btn->onClick.Raise();
    Run(0.3f);
    // Pressing the advert leaves its reward untaken, its text opaque and its button and panel
    // usable.
    EXPECT_EQ(advert.GetAvailableRewards(), 1);
    EXPECT_FLOAT_EQ(advert.m_btnText->Owner().Alpha(), 1);
    EXPECT_TRUE(advert.m_btn->IsInteractable());
    EXPECT_FALSE(deals.IsInteractionsDisabled());

    const std::int64_t total = The::Data().total;
    deals.Items()[2]->m_btn->onClick.Raise(); // 500K, bought
    Run(0.2f);
    EXPECT_EQ(The::Data().total, total + 500'000);
    EXPECT_EQ(reports[Hook::MakePurchase], 1);
    // The purchase blocks the panel's own interactions while it plays, without leaving the lobby's
    // scrolling disabled.
    EXPECT_FALSE(m_lobby->disabledScrollAndPress);
    EXPECT_TRUE(deals.IsInteractionsDisabled());
    Run(3);
    // Pressed again once the first purchase has played out, so it is the used-up deal that
    // refuses, not the block on interactions.
    deals.Items()[2]->m_btn->onClick.Raise();
    Run(0.2f);
    EXPECT_EQ(The::Data().total, total + 500'000);
    EXPECT_EQ(The::Data().secretDealsAvailable[2], 0);

    CrashAndOpen(3600);
    // The test itself never saves, so the purchase must have reached the stored record on its own:
    // 14 deals less the one bought.
    EXPECT_EQ(Badge(Item::SecretDeals), 13);
    EXPECT_EQ(Get<SecretDeals>().Items()[2]->GetAvailableRewards(), 0);
}

TEST_F(EventsTest, TheEmojiOfADealIsKeptAcrossARestart) {
    OpenOn(2026, 5, 3);
    ASSERT_EQ(The::Data().secretDealsType, 1);
    // Taken from the record before the restart, so the check afterwards is about the emoji that
    // was offered at the time of the press.
    const auto [set, id] = EmojiDefs::SECRET_DEALS_EMOJI_ID[The::Data().secretDealsEmojiId];
    EXPECT_FALSE(The::Data().emojiUnlocked[set][id]);
    Get<SecretDeals>().Show();
    Run(0.6f);
    Get<SecretDeals>().Items()[0]->m_btn->onClick.Raise();
    // Follows the press directly: two steps are all the time the unlock has to reach the stored
    // record.
    CrashAndOpen(60);
    EXPECT_TRUE(The::Data().emojiUnlocked[set][id]);
}

} // namespace
} // namespace Quorvel::Casino
