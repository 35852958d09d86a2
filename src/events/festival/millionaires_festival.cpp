/*
 * Runs the festival's panel: it counts points, shows the time left and hands out each gift that
 * has been reached. CheckMillionairesFestival brings the saved state, volume and countdown up to
 * date. A claim goes through TryClaim, straight to ClaimRewards or first through a choice of two
 * prizes, then to CompleteClaim, and after a pause AfterClaim tries the next gift. `m_active`
 * gates all claims, `m_choicePending` holds them back while the choice is open, and
 * `m_interactionsDisabled` keeps the button off in between.
 */
#include "events/festival/millionaires_festival.h"

#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/util/format.h"
#include "core/widgets/decimal_mark.h"
#include "engine/animation/particles.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/rules/festival.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/shop_controller.h"

namespace Quorvel::Casino {
namespace {

using namespace EventRules;
// The seconds from one claim until the next gift is tried.
constexpr float AFTER_CLAIM = 2.75f;

} // namespace

void MillionairesFestival::Start() {
    EventPanel::Start();
    m_btnClaim->onClick.Connect(*this, &MillionairesFestival::Claim);
    m_topBar->onFestivalChipsAdded.Connect(*this, &MillionairesFestival::AddChipsToMillionairesFestivalTotal);
    m_topBar->onFestivalShown.Connect(*this, &MillionairesFestival::CheckMillionairesFestival);
    // The festival counts the chips won in every game, whether or not a challenge week runs.
    ChallengeHooks::Reported().Connect(*this, [this](const ChallengeHooks::Report& report) {
        // Sent to the top bar and not added here: the panel adds points only when the bar raises
        // onFestivalChipsAdded, so adding here as well could count a win twice.
        if (report.hook == ChallengeHooks::Hook::WinInGame && report.value && *report.value > 0)
            m_topBar->AddChipsToMillionairesFestivalTotal(*report.value);
    });
}

void MillionairesFestival::Init() {
    // Comes first, because the gifts below are laid out by `m_volume`.
    SetVolume();
    m_time->SetText("0:00:00");
    m_active = false;
    m_countdown.Stop();
    m_progress->SetWidth(0);
    SetGifts();
    SetClaimable(*m_btnClaim, false);
    m_dialogOptions->SetScale(0).SetActive(false);
    m_dialogOptionsShade->SetActive(false);
    // Comes last: if it returns early, the panel keeps the idle state set above, with no time and
    // no claim.
    CheckMillionairesFestival();
}

void MillionairesFestival::SetVolume() {
    PlayerData& data = The::Data();
    // The qualifier is needed, as the member of the same name hides the rule. The data is saved
    // only when the rule returns true.
    if (EventRules::SetVolume(data)) The::SaveData();
    m_volume = SavedVolume(data);
    const FestivalVolume& volume = Volume(m_volume);
    m_vol->SetText(std::string(volume.name));
    // A limit such as "2,5B" takes the language's decimal mark, and keeps to it when the language changes.
    for (int i = 0; i < volume.packs; ++i) {
        m_limit[i]->SetText(Format::GetLocalDecimals(volume.pack[i].limitText));
        DecimalMark::Follow(*m_limit[i]);
    }
    // Volumes count from 0. The last one shows a second line of information, and the first line
    // and the bar move down by 10 to go with it.
    const bool last = m_volume == FestivalDefs::TOTAL_GROUPS - 1;
    m_info2->SetActive(last);
    m_info->SetLocalPosition({0, last ? 165.f : 175.f});
    m_progressBar->SetLocalPosition({0, last ? -40.f : -30.f});
}

void MillionairesFestival::CheckMillionairesFestival() {
    // The top bar decides when there is a festival: it shows the button, and says so.
    if (!WaitForClock() || !m_topBar->IsMillionairesFestivalActive()) {
        // Also set when the clock is known but the bar shows no festival. The panel's state is
        // then left as it was.
        m_waitingForInternetConnection = true;
        return;
    }
    PlayerData& data = The::Data();
    // Copied before the check, which works on the same data; afterwards there would be nothing to
    // compare with.
    const bool wasActive = data.millionairesFestivalActive;
    const std::int64_t start = data.millionairesFestivalStartDate;
    const int volume = data.millionairesFestivalVol;
    const FestivalState state = CheckFestival(data, NetworkTools::nowTicks);
    // Must follow the check, which may change the volume, and precede Set, which lays out gifts
    // and progress by it.
    SetVolume();
    m_active = state.active;
    m_countdown.Set(state.countdown);
    m_time->SetText(CountdownTexts::GetTimeString(m_countdown.Left()));
    // The check may have moved the player to another volume: that is saved with the rest.
    if (wasActive != data.millionairesFestivalActive || start != data.millionairesFestivalStartDate ||
        volume != data.millionairesFestivalVol)
        The::SaveData();
    Set(false);
    SetBtnClaim();
}

void MillionairesFestival::Update() {
    if (!m_topBar->IsMillionairesFestivalActive()) return;
    RunCountdown(false);
    RunClockPoll();
}

void MillionairesFestival::OnCountdownEnded() {
    PlayerData& data = The::Data();
    // Saves only if the festival was still marked as running.
    if (std::exchange(data.millionairesFestivalActive, false)) The::SaveData();
    Set(false);
}

void MillionairesFestival::Show() {
    EventPanel::Show();
    SetBtnClaim();
    SetNotification();
    Invoke(0.5f, &MillionairesFestival::SetProgress);
}

void MillionairesFestival::Set(bool claimPending) {
    if (!m_active) m_time->SetText("0:00:00");
    // AfterClaim passes true, since it decides about the button itself once it knows whether
    // another gift opens.
    if (!claimPending) SetBtnClaim();
    SetNotification();
    SetGifts();
    SetProgress();
}

void MillionairesFestival::SetBtnClaim() {
    // The button needs a gift that was reached, no claim under way and a running festival.
    const bool claimable = FirstClaimablePack(The::Data()).has_value() && !m_interactionsDisabled;
    SetClaimable(*m_btnClaim, claimable && m_active);
}

void MillionairesFestival::SetNotification() {
    SetBadge(m_active ? ClaimablePacks(The::Data()) : 0);
}

void MillionairesFestival::SetGifts() {
    const FestivalVolume& volume = Volume(m_volume);
    // One row of places for three gifts, one for four and one for any other number.
    const auto& positions = FestivalDefs::GIFTS_POS_X[volume.packs == 3 ? 0 : volume.packs == 4 ? 1 : 2];
    for (int i = 0; i < MAX_PACKS; ++i) {
        m_gift[i]->SetActive(i < volume.packs);
        // Only for gifts in use, so the row is not read beyond the volume's own number of packs.
        if (i < volume.packs) m_gift[i]->SetLocalX(positions[i]);
    }
    SetGiftEffects();
}

void MillionairesFestival::SetGiftEffects() {
    const PlayerData& data = The::Data();
    for (int i = 0; i < Volume(m_volume).packs; ++i) {
        m_giftEffects[i]->SetActive(!data.millionairesFestivalClaimed[i]);
        m_gift[i]->Child("Open").SetActive(data.millionairesFestivalClaimed[i]);
        m_gift[i]->Child("Shut").SetActive(!data.millionairesFestivalClaimed[i]);
    }
}

void MillionairesFestival::SetProgress() {
    // The points are written even while the panel is closed; the bar moves only when it is open,
    // and Show asks for it again after half a second.
    if (m_points) m_points->SetText(Format::GetMoney(FestivalPoints(The::Data())));
    if (!IsOpen()) return;
    const float width = FestivalProgressWidth(m_volume, FestivalPoints(The::Data()));
    TweenWidth(*m_progress, width, 0.25f);
}

// Tells whether a gift was started, also when only its choice was opened. AfterClaim relies on
// this to know if the button must be set again.
bool MillionairesFestival::TryClaim() {
    if (!m_active || m_choicePending) return false;
    const std::optional<int> gift = FirstClaimablePack(The::Data());
    if (!gift) return false;
    PlaySound("events/gift_open");
    // Only the last volume offers the choice, and only for packs marked for it. Nothing is paid
    // until an option is pressed.
    if (m_volume == FestivalDefs::TOTAL_GROUPS - 1 && Volume(m_volume).pack[*gift].twoOptions) {
        OpenOptions(*gift);
        return true;
    }
    ClaimRewards(*gift);
    CompleteClaim(*gift);
    return true;
}

void MillionairesFestival::ClaimRewards(int gift) {
    const FestivalPack& pack = Volume(m_volume).pack[gift];
    // The icons come out of the gift where it stands as each appears.
    const FlightEnd from{*m_giftEffects[gift]};
    // The comma puts the grant and its icons under the same condition, the grant first.
    if (pack.wheels > 0) m_topBar->AddWheels(pack.wheels, false), ShowWheels(0, pack.wheels, from);
    if (pack.tickets > 0) m_topBar->AddTickets(pack.tickets, false), ShowTickets(0, pack.tickets, from);
    if (pack.diamonds > 0) m_shopController->AddDiamondsToTotal(pack.diamonds, "festival gift", *m_giftEffects[gift]);
    if (pack.royalWheels > 0) m_topBar->AddWheels(pack.royalWheels, true), ShowWheels(1, pack.royalWheels, from);
    if (pack.royalTickets > 0) m_topBar->AddTickets(pack.royalTickets, true), ShowTickets(1, pack.royalTickets, from);
    // Granted with the claim; only the icons take their time.
    if (pack.piggyBanks > 0) m_topBar->AddPiggyBank(pack.piggyBanks), ShowPiggyBank(pack.piggyBanks, from);
    if (pack.vipCards > 0) m_topBar->AddVipCard(pack.vipCards, 5), ShowVIPcard(pack.vipCards, from);
}

void MillionairesFestival::OpenOptions(int gift) {
    // The choice between a gift's prizes and its chips. Until it is made, nothing else on the panel can be pressed.
    m_choicePending = true;
    m_interactionsDisabled = true;
    SetClaimable(*m_btnClaim, false);
    const FestivalPack& pack = Volume(m_volume).pack[gift];
    // Hides a prize the pack lacks, and its number below `shownFrom`. With 2, a single piggy bank
    // stands there without a number, while three read "3x".
    const auto part = [](Ref<Object>& object, Ref<Label>& label, int count, int shownFrom, const char* suffix) {
        if (count > 0 && label) label->SetText(std::to_string(count) + suffix);
        if (label) label->Owner().SetActive(count >= shownFrom);
        object->SetActive(count > 0);
    };
    m_dialogOptionsDiamondVIPcard->SetActive(pack.vipCards > 0);
    part(m_dialogOptionsDiamonds, m_dialogOptionsDiamondsValue, pack.diamonds, 1, "");
    part(m_dialogOptionsRoyalWheel, m_dialogOptionsRoyalWheelValue, pack.royalWheels, 2, "x");
    part(m_dialogOptionsRoyalTicket, m_dialogOptionsRoyalTicketValue, pack.royalTickets, 2, "x");
    part(m_dialogOptionsPiggyBank, m_dialogOptionsPiggyBankValue, pack.piggyBanks, 2, "x");
    // Stands in for the number when that is hidden, so it must come after the call that shows or
    // hides it.
    if (m_dialogOptionsPiggyBankCaption)
        m_dialogOptionsPiggyBankCaption->SetActive(!m_dialogOptionsPiggyBankValue->Owner().IsActiveSelf());
    m_dialogOptionsChipsValue->SetText(std::string(pack.chipsText));
    for (int option = 0; option < 2; ++option) {
        // Handlers left from an earlier gift would otherwise run too, with that gift's index.
        m_btnDialogOptions[option]->onClick.DisconnectAll();
        m_btnDialogOptions[option]->onClick.Connect(*this, [this, option, gift] { SelectedOption(option, gift); });
    }
    m_dialogOptions->SetScale(0).SetActive(true);
    TweenScale(*m_dialogOptions, 1, 0.25f).SetEase(Ease::OutBack);
    // A fade still running from the last choice would work against the new one and switch the
    // shade off at its end.
    Tweens::Kill(*m_dialogOptionsShade);
    m_dialogOptionsShade->SetAlpha(0).SetActive(true);
    TweenAlpha(*m_dialogOptionsShade, 1, 0.25f);
}

void MillionairesFestival::SelectedOption(int selectedId, int gift) {
    if (!m_choicePending) return;
    // `m_choicePending` stays set for another 0.2 seconds, so it is this that stops a second press
    // from choosing again.
    for (const Ref<Button>& button : m_btnDialogOptions) button->onClick.DisconnectAll();
    TweenScale(*m_dialogOptions, 0, 0.1f).OnComplete(*this, [this] { m_dialogOptions->SetActive(false); });
    TweenAlpha(*m_dialogOptionsShade, 0, 0.1f).OnComplete(*this, [this] { m_dialogOptionsShade->SetActive(false); });
    RestartRoutine(&MillionairesFestival::SelectedOptionCoroutine, selectedId, gift);
}

Routine MillionairesFestival::SelectedOptionCoroutine(int selectedId, int gift) {
    // Longer than the 0.1 seconds in which the dialog closes, so the prizes appear after it is
    // gone.
    co_await Seconds(0.2f);
    // Only the choice is over; `m_interactionsDisabled` stays set until AfterClaim, or the early
    // return below, lifts it.
    m_choicePending = false;
    // A pack is paid once, whatever happened meanwhile.
    if (The::Data().millionairesFestivalClaimed[gift]) {
        // This path never reaches CompleteClaim and so gets no AfterClaim to lift the flag.
        m_interactionsDisabled = false;
        co_return;
    }
    const FestivalPack& pack = Volume(m_volume).pack[gift];
    // Option 1 is the chips, the other one the prizes.
    if (selectedId == 1) {
        if (pack.chips > 0) m_shopController->AddChipsToTotal(pack.chips, "festival gift", *m_giftEffects[gift]);
    } else {
        ClaimRewards(gift);
    }
    CompleteClaim(gift);
}

// The common end of both ways to claim, called after the prizes are granted, so that the save
// below comes after the grant.
void MillionairesFestival::CompleteClaim(int gift) {
    if (m_particles) {
        m_particles->Owner().SetWorldPosition(m_giftEffects[gift]->WorldPosition());
        m_particles->Play();
    }
    m_interactionsDisabled = true;
    PlayerData& data = The::Data();
    MarkPackClaimed(data, gift);
    // Marking a pack may end the festival in the data, so this is read only afterwards; it also
    // keeps AfterClaim from opening more.
    if (!data.millionairesFestivalActive) m_active = false;
    The::SaveData();
    Console::Line("FESTIVAL> claimed pack {}", gift + 1);
    SetClaimable(*m_btnClaim, false);
    // Reads the claimed marks, so the gift shows as open only because it was marked above.
    SetGiftEffects();
    SetNotification();
    Invoke(AFTER_CLAIM, &MillionairesFestival::AfterClaim);
}

void MillionairesFestival::AfterClaim() {
    Set(true);
    // Packs that were reached together open one after another; if the time ran out meanwhile, nothing more opens.
    m_interactionsDisabled = false;
    // The flag is lifted first because SetBtnClaim reads it. With two gifts reached, the first
    // claim leads here and opens the second; 2.75 seconds later TryClaim finds none and the button
    // is set.
    if (!TryClaim()) SetBtnClaim();
}

void MillionairesFestival::AddChipsToMillionairesFestivalTotal(std::int64_t value) {
    AddFestivalPoints(The::Data(), value);
    The::SaveData();
    SetProgress();
    // As long as the bar takes to grow, so the button and badge change when it arrives.
    Invoke(0.25f, &MillionairesFestival::AfterAddPoints);
}

void MillionairesFestival::AfterAddPoints() {
    SetBtnClaim();
    SetNotification();
    SetGiftEffects();
}

} // namespace Quorvel::Casino
