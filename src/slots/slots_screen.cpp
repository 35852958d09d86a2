/*
 * Drives the slot screen between spins: the per-frame clocks, the sliding info screen, the reels'
 * file and the hand-over of chips when the player leaves or returns. Update polls the keys and
 * timers and starts routines for whatever takes more than one frame. The slide routines advance a
 * place from 0 to 1 or back, and the Place methods turn it into positions. Chips reach the wallet
 * through Book, which compares `m_total` with `m_booked`, so both must be set together whenever
 * the total is taken from the player's record.
 */
#include "core/flow/game_manager.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "kit/gauges.h"
#include "lobby/lobby_controller.h"
#include "slots/slots_controller.h"
#include "slots/tutorial/slots_tutorial.h"

// The rest of the screen: what runs every frame, the info screen, the reels' file and the way to the lobby and back.
namespace Quorvel::Casino {

using namespace Slots;

void SlotsController::Update() {
    const float dt = Time::Delta();
    // Only at rest: the reels of a spin must end where the spin took them.
    const bool atRest = !m_isSpinning && !m_isAutoSpin;
    if (atRest && KeyPressed(Key::S)) Save();
    if (atRest && KeyPressed(Key::L)) Load();

    // The tournament's clock, the jackpot rising once a second, and the spin button's gleam while it waits for a press.
    const int left = TournamentSecondsLeft(Time::SinceStart());
    // Whole minutes and the seconds left over: 125 seconds show as "02" and "05". The setters
    // write a label only when its number changes, so calling them every frame is cheap.
    SetTournamentTimeMinutes(left / 60);
    SetTournamentTimeSeconds(left % 60);

    if (m_jackpotRaiseTime >= 1) {
        StartRoutine(&SlotsController::JackpotRaiseCoroutine);
        m_jackpotRaiseTime = 0;
    } else {
        m_jackpotRaiseTime += dt;
    }

    // The wait counts only while the button could be pressed. A spin pauses the count without
    // clearing it, and the playing flag keeps a second sweep from moving the same object.
    if (!m_isSpinning && !m_spinButtonLightwseepPlaying && !m_spinButton->Disabled()) {
        if (m_spinButtonLightwseepTime < m_spinButtonLightwseepRepeatTime) {
            m_spinButtonLightwseepTime += dt;
        } else {
            StartRoutine(&SlotsController::SpinButtonLightsweepCoroutine, m_spinButtonLightwseepSpeed);
            m_spinButtonLightwseepTime = 0;
        }
    }

    // The flag is false during both slides, so Back does nothing until the info screen has fully
    // arrived.
    if (m_isInInfoScreen && KeyPressed(Key::Back)) StartRoutine(&SlotsController::InfoToGameplayCoroutine);
}

void SlotsController::SetTournamentTimeMinutes(int value) {
    if (value == m_tournamentTimeMinutes) return;
    m_tournamentTimeMinutes = value;
    m_tournamentTimeMinutesValue->SetText(fmt::format("{:02}", value));
}

void SlotsController::SetTournamentTimeSeconds(int value) {
    if (value == m_tournamentTimeSeconds) return;
    m_tournamentTimeSeconds = value;
    m_tournamentTimeSecondsValue->SetText(fmt::format("{:02}", value));
}

void SlotsController::SetTotalWin(std::int64_t value) {
    m_totalWin = value;
    // The bar shows progress towards the next point, not the sum: with 1000 per point, a total win
    // of 2300 fills 0.3 of it, and an exact multiple empties it. `m_winPerPoint` must not be 0, as
    // it is a divisor here.
    const std::int64_t point = m_slotData->m_winPerPoint;
    m_tournamentPointsSlider->SetShare(float(value % point) / float(point));
}

Routine SlotsController::JackpotRaiseCoroutine() {
    const std::int64_t raise = m_slotData->m_raisePerSecond;
    Random& random = Random::Stream("slots");
    // Cuts one second into three random parts that add up to 1: draws of 0.4 and 0.5 give 0.4, 0.3
    // and 0.3. Each part is both the share handed to RaisedJackpot and the seconds that its count
    // and wait last.
    const float p1 = random.Value();
    const float p2 = (1 - p1) * random.Value();
    const float p3 = 1 - p1 - p2;
    for (const float share : {p1, p2, p3}) {
        // `m_jackpot` is read afresh on each pass, because a jackpot win may change it during the
        // waits.
        SetJackpotValue(RaisedJackpot(m_jackpot, share, raise), false, share);
        co_await Seconds(share);
    }
    SetJackpotValue(m_jackpot + raise, true, 0);
}

// `speed` is the sweep's length in seconds, so a larger number makes it slower. The gleam crosses
// from -345 to 345 and is at 0 halfway; the clamp stops the last frame from overshooting.
Routine SlotsController::SpinButtonLightsweepCoroutine(float speed) {
    m_spinButtonLightwseepPlaying = true;
    m_spinButtonLightwseep->SetAnchoredX(-345).SetActive(true);
    for (float t = 0; t < speed;) {
        t += Time::Delta();
        m_spinButtonLightwseep->SetAnchoredX(-345 + 690 * std::min(1.f, t / speed));
        co_await NextFrame();
    }
    m_spinButtonLightwseep->SetAnchoredX(-345).SetActive(false);
    m_spinButtonLightwseepPlaying = false;
}

// The info screen

void SlotsController::OnInfoButtonClick() {
    // Both flags are needed: `m_isInInfoScreen` is false during a slide too, and a press then
    // would start a second routine writing `m_infoPlace`.
    if (m_infoMoving || m_isInInfoScreen) return;
    PlaySound("ui/click");
    StartRoutine(&SlotsController::GameplayToInfoCoroutine);
}

void SlotsController::OnInfoCloseButtonClick() {
    if (!m_isInInfoScreen) return;
    PlaySound("ui/click");
    StartRoutine(&SlotsController::InfoToGameplayCoroutine);
}

Routine SlotsController::GameplayToInfoCoroutine() {
    m_isInInfoScreen = false;
    m_infoMoving = true;
    m_infoCloseButton->SetInteractable(false);
    m_info->SetActive(true);
    for (float t = 0; t < m_screenTransitionDuration;) {
        t += Time::Delta();
        m_infoPlace = SmoothStep(0, 1, t / m_screenTransitionDuration);
        PlaceInfo();
        co_await NextFrame();
    }
    m_infoMoving = false;
    m_isInInfoScreen = true;
    m_infoCloseButton->SetInteractable(true);
}

Routine SlotsController::InfoToGameplayCoroutine() {
    m_isInInfoScreen = false;
    m_infoMoving = true;
    m_infoCloseButton->SetInteractable(false);
    for (float t = 0; t < m_screenTransitionDuration;) {
        t += Time::Delta();
        m_infoPlace = SmoothStep(1, 0, t / m_screenTransitionDuration);
        PlaceInfo();
        co_await NextFrame();
    }
    m_info->SetActive(false);
    m_infoMoving = false;
}

void SlotsController::OnPaytableButtonClicked() {
    PlaySound("ui/click");
    // Both tabs go through RestartRoutine with the same routine, since two slides running at once
    // would both write `m_tabPlace`.
    RestartRoutine(&SlotsController::InfoTabCoroutine, false);
}

void SlotsController::OnPaylinesButtonClicked() {
    PlaySound("ui/click");
    RestartRoutine(&SlotsController::InfoTabCoroutine, true);
}

Routine SlotsController::InfoTabCoroutine(bool toPaylines) {
    for (float t = 0; t < m_infoTabTransitionDuration;) {
        t += Time::Delta();
        // A press runs the whole slide from the opposite end, whatever `m_tabPlace` held before.
        m_tabPlace = SmoothStep(toPaylines ? 0 : 1, toPaylines ? 1 : 0, t / m_infoTabTransitionDuration);
        PlaceTabs();
        co_await NextFrame();
    }
}

void SlotsController::PlaceInfo() {
    // The screens' widths are read each time, so that a slide, or a screen at rest, follows a change of shape.
    const float gameplayWidth = m_gameplay->Size().x, infoWidth = m_info->Size().x;
    // Both screens move right together. With widths of 1000, place 0 puts them at 0 and -1000,
    // place 0.5 at 500 and -500, and place 1 at 1000 and 0.
    m_gameplay->SetAnchoredX(Lerp(0.f, gameplayWidth, m_infoPlace));
    m_info->SetAnchoredX(Lerp(-infoWidth, 0.f, m_infoPlace));
}

void SlotsController::PlaceTabs() {
    if (m_tabPlace < 0) return; // As built, until a tab is first pressed.
    const float tab = m_infoTab->Size().x, gameplayWidth = m_gameplay->Size().x, infoWidth = m_info->Size().x;
    m_infoTab->SetAnchoredX(Lerp(-tab / 2, tab / 2, m_tabPlace));
    m_infoPaytable->SetAnchoredX(Lerp(0.f, gameplayWidth, m_tabPlace));
    m_infoPaylines->SetAnchoredX(Lerp(-infoWidth, 0.f, m_tabPlace));
}

void SlotsController::InitializePaytable() {
    // Must keep the order and length of `m_paytableRows`, as one index serves both. The second
    // Wild fills the hint row.
    static constexpr std::array<ReelValue, 13> ROWS{
        ReelValue::Wild,    ReelValue::Pic1,  ReelValue::Pic2, ReelValue::Pic3, ReelValue::Pic4,
        ReelValue::Pic5,    ReelValue::Pic6,  ReelValue::Pic7, ReelValue::Pic8, ReelValue::Pic9,
        ReelValue::Jackpot, ReelValue::Bonus, ReelValue::Wild};
    const std::vector<int>& strip = m_slotData->m_reelsData[0].m_reelElements;
    for (int index = 0; index < std::ssize(ROWS); ++index) {
        Object& row = *m_paytableRows[index];
        // The loader makes sure that reel 0 holds every symbol.
        const auto first = std::ranges::find(strip, int(ROWS[index]) - 1);
        // A strip entry is an index into `symbols` and equals the symbol's value less one, hence
        // the subtraction in the search. If the search finds nothing, the first symbol stands in.
        const ReelElementData& record = m_slotData->symbols[first == strip.end() ? 0 : *first];
        Object& picture = row.Child(0);
        picture.Get<Image>().SetColor(m_slotData->m_containerTint);
        picture.Child(0).Get<Image>().SetSprite(GetCardSprite(record));
        // Other rows get just their picture and tint. Ordinary rows also need children 1 to 3,
        // each holding a label, for the rewards of five, four and three in a row.
        if (!IsOrdinary(ROWS[index])) continue;
        const std::array rewards{record.m_reward5inRow, record.m_reward4inRow, record.m_reward3inRow};
        for (int column = 0; column < 3; ++column)
            row.Child(column + 1).FindInChildren<Label>()->SetText(std::to_string(rewards[column]));
    }
}

// The file and the lobby

void SlotsController::Save() {
    // One number per reel, its current index, rather than the symbols in view; Load hands the same
    // numbers back to SetIndex.
    std::vector<int> matrix;
    for (const Ref<ReelController>& reel : m_reels) matrix.push_back(reel->CurrentIndex());
    SlotSaveData data(m_playedTutorial, std::move(matrix));
    PlayerManager::SaveGameDataLocal(data, SlotSaveData::FILE_NAME);
}

void SlotsController::Load() {
    SlotSaveData data;
    PlayerManager::LoadGameDataLocal(data, SlotSaveData::FILE_NAME);
    // The smaller count bounds the loop, so a short list leaves the remaining reels where they
    // stand and surplus entries are ignored.
    for (int reel = 0; reel < std::min<int>(REEL_COUNT, std::ssize(data.Matrix)); ++reel)
        m_reels[reel]->SetIndex(data.Matrix[reel]);
}

// The exchange marks the total as booked in the same step. With 1200 now and 1000 booked, 200 is
// handed over; a second call straight after hands over 0, so no win is paid twice.
void SlotsController::Book(std::string_view reason) {
    // What the machine won or lost since it last booked, as its own count of the chips moved.
    The::Wallet().Settle(Currency::Chips, Money::Subtract(m_total, std::exchange(m_booked, m_total)), reason);
}

// Called once the spin's win is in `m_total`. Booking comes before the save request, so that the
// request follows the wallet's change.
void SlotsController::Settled() {
    Book("slot spin");
    The::SaveData();
}

void SlotsController::MarkTutorialPlayed() {
    // Set before saving, because Save writes this flag into the file.
    m_playedTutorial = true;
    Save();
}

void SlotsController::OnBackToLobby() {
    // A spin would pay into a copy that the lobby no longer shows.
    if (m_isSpinning || m_isAutoSpin || The::GameManager().IsSwitching()) return;
    PlaySound("ui/click");
    Save();
    // Must come before the lobby's label is filled below, which reads the player's record and not
    // `m_total`.
    Book("slots hand-over");
    The::SaveData();
    GameController::OnBackToLobby();
    if (auto* lobby = The::GameManager().LobbyAs<LobbyController>())
        lobby->TotalBarText->SetText(Utilities::FormatMoney(The::Data().total));
}

void SlotsController::OnReturnToGame() {
    Load();
    // Both take the record's total, so chips gained or spent elsewhere are not taken for the
    // machine's own. If the record had grown from 1000 to 1500 and only `m_total` followed, the
    // next Book would hand over those 500 again.
    m_booked = m_total = The::Data().total;
    SetLabelNow(*m_totalValue, m_total);
    m_diamondsValue->SetText(Utilities::FormatMoney(The::Data().diamonds));
    EnableControlls();
}

} // namespace Quorvel::Casino
