/*
 * Runs one slot machine's screen, from choosing the machine through betting and spinning to
 * handing the stopped reels over for win checks. Start wires the buttons and sets up the session,
 * and after that the click handlers change the bet or start a routine. Single spins and auto-spins
 * share SpinReelsCoroutine, and m_isSpinning, m_isAutoSpin and m_autoSpinMenuOpen keep the
 * handlers from interfering with a run in progress. Money members take their new value at once
 * while their labels may count towards it over several frames. The numbered turns in m_labelTurns
 * decide which count may still write to a label.
 */
#include "slots/slots_controller.h"

#include "core/audio/sound.h"
#include "core/flow/loading_parameters.h"
#include "core/services/challenge_hooks.h"
#include "core/services/the.h"
#include "core/util/format.h"
#include "core/util/money.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "kit/gauges.h"
#include "slots/tutorial/slots_tutorial.h"

namespace Quorvel::Casino {

using namespace Slots;

namespace {
constexpr const char* NOT_ENOUGH = "NOT ENOUGH";
} // namespace

// Set-up

void SlotsController::Start() {
    m_totalValue->SetText(Utilities::FormatMoney(The::Data().total));
    m_diamondsValue->SetText(Utilities::FormatMoney(The::Data().diamonds));

    m_infoButton->onClick.Connect(*this, &SlotsController::OnInfoButtonClick);
    Screen::LayOut(*this, [this] {
        if (m_infoPlace > 0) PlaceInfo();
        PlaceTabs();
    });
    m_infoCloseButton->onClick.Connect(*this, &SlotsController::OnInfoCloseButtonClick);
    m_paytableButton->onClick.Connect(*this, &SlotsController::OnPaytableButtonClicked);
    m_paylinesButton->onClick.Connect(*this, &SlotsController::OnPaylinesButtonClicked);
    m_betMinusButton->onClick.Connect(*this, &SlotsController::OnBetMinusButtonClick);
    m_betMinusButton->OnHeld.Connect(*this, &SlotsController::OnBetMinusButtonClick);
    m_betPlusButton->onClick.Connect(*this, &SlotsController::OnBetPlusButtonClick);
    m_betPlusButton->OnHeld.Connect(*this, &SlotsController::OnBetPlusButtonClick);
    m_maxBetButton->onClick.Connect(*this, &SlotsController::OnMaxBetButtonClick);
    m_spinButton->onClick.Connect(*this, &SlotsController::OnSpinButtonClick);
    m_spinButton->OnHeld.Connect(*this, &SlotsController::OnSpinButtonHeld);
    m_rewardButton->onClick.Connect(*this, &SlotsController::OnRewardButtonClick);
    m_backToLobbyButton->onClick.Connect(*this, &SlotsController::OnBackToLobby);

    // Must come before EnableControlls, which reads the machine data, the total and the bet that
    // are set here.
    InitializeSlotmachine();
    InitializePaytable();
    EnableControlls();

    // The flag alone is read back: the reels of a fresh scene start anywhere.
    SlotSaveData saved;
    if (PlayerManager::LoadGameDataLocal(saved, SlotSaveData::FILE_NAME)) m_playedTutorial = saved.PlayerTutorial;
    // Without chips for the smallest bet its steps could not be followed.
    if (!m_playedTutorial && m_total >= m_slotData->m_minBet) m_tutorial->BeginTutorial();
}

// Gives a reference into m_slots, so callers may keep its address while that container is
// unchanged. The fallback needs at least one machine in the list.
const SlotMachineData& SlotsController::GetSlot(int casinoIndex) const {
    if (casinoIndex < 0 || casinoIndex >= std::ssize(m_slots)) {
        Console::Warning("SlotController::GetSlot - invalid casinoID");
        return m_slots[0];
    }
    return m_slots[casinoIndex];
}

Sprite SlotsController::GetCardSprite(const ReelElementData& element) const {
    // The pictures are "slots/<theme>/<value>", in the theme that the machine's name chooses.
    const MachineKind* kind = MachineNamed(m_slotData->name);
    // A machine name without a known kind gives an empty sprite instead of a path with no theme.
    if (!kind) return {};
    std::string name(ValueName(element.Value()));
    // The path uses lower case, so a value named "Ace" in theme "t" is looked up as "slots/t/ace".
    for (char& letter : name) letter = char(std::tolower(letter));
    return Sprite(fmt::format("slots/{}/{}", kind->theme, name));
}

// Finds the first animation whose name holds the value's name between underscores. The underscores
// make it match as a whole word: "_Ten_" is not found inside "_Tenfold_". Without a match the
// result is an empty string.
std::string SlotsController::GetCardAnimation(const ReelElementData& element) const {
    const std::string key = fmt::format("_{}_", ValueName(element.Value()));
    for (const std::string& animation : m_slotData->m_animations)
        if (animation.find(key) != std::string::npos) return animation;
    return {};
}

void SlotsController::InitializeSlotmachine() {
    // 1. The machine the lobby chose; an id out of range falls back to the first machine, and that one is kept.
    m_machineId = The::Data().activeGameCasino;
    m_slotData = &GetSlot(m_machineId);
    // The id is worked out again from the position in m_slots, so it agrees with the data in use.
    // With three machines and a stored id of 7, GetSlot returns the first one and the id becomes
    // 0.
    m_machineId = int(m_slotData - m_slots.data());
    // The total has to be known before the bet is set below, because SetBetValue compares the bet
    // with m_total.
    SetTotalValue(The::Data().total, true);
    m_booked = m_total;

    // 2. Reels from the machine's strips, all drawing from the slots' own random stream.
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        m_reels[reel]->Initialize(
            *m_slotData, reel, [this](const ReelElementData& data) { return GetCardSprite(data); },
            Random::Stream("slots"));

    // 3. A fresh session: the smallest bet, no win, the jackpot at its floor and no streak.
    m_bet = m_slotData->m_minBet;
    SetBetValue(m_slotData->m_minBet, true);
    SetWinValue(0, true);
    m_jackpot = m_slotData->m_minJackpot;
    SetJackpotValue(m_slotData->m_minJackpot, true, 1);

    m_winStreak = 0;
    m_winStreakBar = 1;
    m_winStreakSlider->SetShare(0);
    m_tournamentPointsSlider->SetShare(0);

    // 4. Where the payline's pointer and mask rest, as the scene placed them, so that each drawing starts from there.
    m_paylineIndicatorX = m_paylineIndicator->AnchoredPosition().x;
    m_paylineMaskX = m_paylineMask->AnchoredPosition().x;

    // 5. The machine's colours on the cabinet, and its number of lines on both side plates.
    m_backgroundImage->SetColor(m_slotData->m_backgroundTint);
    m_containerImage->SetColor(m_slotData->m_containerTint);
    for (Image* label : {m_paylineNumberLabelLeft.Get(), m_paylineNumberLabelRight.Get()}) {
        label->SetColor(m_slotData->m_backgroundTint);
        Label& number = *label->Owner().FindInChildren<Label>();
        number.SetText(std::to_string(m_slotData->m_paylines.size()));
        number.SetColor(m_slotData->m_containerTint);
    }
    for (const auto& reel : m_reels)
        if (reel->m_picture) reel->m_picture->SetColor(m_slotData->m_containerTint);

    // 6. The auto-spin menu's choices, which count only while the menu is open.
    const std::array<std::pair<Button*, AutoSpinType>, 5> modes{{
        {m_autoSpinUntilBonusButton.Get(), AutoSpinType::UntilBonus},
        {m_autoSpin100Button.Get(), AutoSpinType::Spins100},
        {m_autoSpin50Button.Get(), AutoSpinType::Spins50},
        {m_autoSpin25Button.Get(), AutoSpinType::Spins25},
        {m_autoSpin10Button.Get(), AutoSpinType::Spins10},
    }};
    for (const auto& [button, type] : modes)
        button->onClick.Connect(*this, [this, type] {
            // The menu's buttons do nothing once it is closed, so a second click while it goes
            // away cannot start another run.
            if (!m_autoSpinMenuOpen) return;
            PlaySound("ui/click");
            OnAutoSpinStart(type);
            CloseAutoSpinMenu();
        });
}

// Controls

void SlotsController::ApplyBetButtons(std::int64_t bet) {
    // Judges the bet passed in, not m_bet, so SetBetValue can call this before it stores the new
    // bet.
    const BetButtons buttons = BetButtonsFor(bet, m_total, Limits());
    buttons.minus ? m_betMinusButton->Enable() : m_betMinusButton->Disable();
    buttons.plus ? m_betPlusButton->Enable() : m_betPlusButton->Disable();
}

// Brings the controls in line with the chips left. Below the smallest bet, spinning and max bet
// are off and the label shows a notice. If the total covers the smallest bet but not the current
// one, the bet drops to the total: with a bet of 500 and 300 chips left it becomes 300. Otherwise
// the bet stands. The way back to the lobby is opened in each case.
void SlotsController::EnableControlls() {
    if (m_total < m_slotData->m_minBet) {
        // Takes a new turn on the label first, so that a count still running there cannot
        // overwrite the notice with a number.
        SetLabelNow(*m_betValue, 0);
        m_betValue->SetText(NOT_ENOUGH);
        m_maxBetButton->Disable();
        m_spinButton->Disable();
    } else {
        if (m_total < m_bet) {
            m_bet = m_total;
            m_maxBetButton->Disable();
        } else {
            m_maxBetButton->Enable();
        }
        SetLabelNow(*m_betValue, m_bet);
        m_spinButton->Enable();
    }
    // Comes after the bet may have been lowered, so plus and minus are judged by the bet that now
    // holds.
    ApplyBetButtons(m_bet);
    m_backToLobbyButton->Enable();
}

void SlotsController::DisableControlls() {
    m_betMinusButton->Disable();
    m_betPlusButton->Disable();
    m_maxBetButton->Disable();
    m_spinButton->Disable();
    m_backToLobbyButton->Disable();
}

// Displays

void SlotsController::SetLabelNow(Label& label, std::int64_t value) {
    // Equal ends and no duration make CountLabel write at once, yet the call still takes a turn
    // and so silences an older count on the same label.
    CountLabel(label, value, value, 0);
}

// Shows a change of value, either at once or by a routine that counts frame by frame. Each call
// takes the next turn number and records it for its label, so the latest call owns the text and
// older routines find their number outdated. With feedsTotalWin the rise is also added to the
// total win.
void SlotsController::CountLabel(Label& label, std::int64_t from, std::int64_t to, float duration, bool feedsTotalWin) {
    const int turn = ++m_turn;
    const auto entry = std::ranges::find(m_labelTurns, &label, &std::pair<const Label*, int>::first);
    if (entry == m_labelTurns.end())
        m_labelTurns.emplace_back(&label, turn);
    else
        entry->second = turn;
    if (duration <= 0 || from == to) {
        label.SetText(Utilities::FormatMoney(to));
        // A rise from 200 to 500 adds 300, while a fall adds nothing.
        if (feedsTotalWin) SetTotalWin(Money::Add(m_totalWin, std::max<std::int64_t>(to - from, 0)));
        return;
    }
    StartRoutine(UpdateValueTextCoroutine(label, duration, from, to, feedsTotalWin, turn));
}

Routine SlotsController::UpdateValueTextCoroutine(Ref<Label> text, float duration, std::int64_t previousValue,
                                                  std::int64_t newValue, bool feedsTotalWin, int turn) {
    // The label's address serves only as a key for the lookup here and is not followed, so the
    // check itself does not need the label to exist.
    const auto isNewest = [this, label = text.Get(), turn] {
        const auto entry = std::ranges::find(m_labelTurns, label, &std::pair<const Label*, int>::first);
        return entry != m_labelTurns.end() && entry->second == turn;
    };
    if (feedsTotalWin) m_tournamentParticles->SetSimulationSpeed(4);
    // Worked out once from the current frame's time and kept for the whole count.
    const std::int64_t step = CountStep(previousValue, newValue, duration, Time::Delta());
    std::int64_t shown = previousValue;
    // A step of zero would never reach the end, so it skips the loop and the last write below
    // shows the final value.
    while (step != 0 && (step > 0 ? shown < newValue : shown > newValue)) {
        if (feedsTotalWin) {
            // The last portion is cut to what is left: counting from 0 to 100 in steps of 30 adds
            // 30, 30, 30 and 10, exactly 100. This is not tied to isNewest, so a count that has
            // lost its label still pays in its full amount.
            SetTotalWin(Money::Add(m_totalWin, std::min(step, newValue - shown)));
            m_tournamentParticles->SetStartLifetime(std::clamp(m_tournamentPointsSlider->Share() * 10, 0.25f, 10.f));
        }
        // A count a step short of the top of the range must not wrap on its way there.
        shown = step > 0 ? std::min(Money::Add(shown, step), newValue) : std::max(Money::Add(shown, step), newValue);
        if (text && isNewest()) text->SetText(Utilities::FormatMoney(shown));
        co_await NextFrame();
    }
    if (text && isNewest()) text->SetText(Utilities::FormatMoney(newValue));
    if (feedsTotalWin) m_tournamentParticles->SetSimulationSpeed(1);
}

// The label counts for a second, but m_total changes at once, so checks made meanwhile see the
// real balance. The count must be started before the assignment, as it begins from the old total.
void SlotsController::SetTotalValue(std::int64_t value, bool immediate) {
    CountLabel(*m_totalValue, m_total, value, immediate ? 0 : 1);
    m_total = value;
}

void SlotsController::SetBetValue(std::int64_t value, bool immediate) {
    ApplyBetButtons(value);
    // Tested against the current total, before m_bet changes, for each bet set through this
    // method.
    if (IsAllIn(value, m_total, Limits())) ChallengeHooks::PlayAllIn(GamesDefs::ID_GAME_SLOTS);
    CountLabel(*m_betValue, m_bet, value, immediate ? 0 : 0.5f);
    m_bet = value;
}

void SlotsController::SetJackpotValue(std::int64_t value, bool immediate, float duration) {
    CountLabel(*m_jackpotValue, m_jackpot, value, immediate ? 0 : duration);
    m_jackpot = value;
}

void SlotsController::PlaySound(std::string_view clip, float volume) {
    Sound::Play(*this, clip, volume);
}

// Bet buttons

void SlotsController::OnBetMinusButtonClick() {
    // Clicking and holding both lead here, so the test for a disabled button covers both ways in.
    if (m_isSpinning || m_isAutoSpin || m_betMinusButton->Disabled()) return;
    PlaySound("slots/bet_down");
    SetBetValue(BetAfterMinus(m_bet, Limits()), true);
}

void SlotsController::OnBetPlusButtonClick() {
    if (m_isSpinning || m_isAutoSpin || m_betPlusButton->Disabled()) return;
    PlaySound("slots/bet_up");
    SetBetValue(BetAfterPlus(m_bet, m_total, Limits()), true);
}

void SlotsController::OnMaxBetButtonClick() {
    if (m_isSpinning || m_isAutoSpin) return;
    // Set before the early return below, so the tutorial notes the press even when the bet is
    // already at its maximum.
    if (m_tutorial->IsActive) m_tutorial->MaxButtonPressed = true;
    if (m_bet == m_slotData->m_maxBet) return;
    PlaySound("slots/max_bet");
    const std::int64_t bet = BetAfterMax(m_total, Limits());
    // The label counts up only when the machine's full maximum is reached. With a maximum of 1000,
    // a bet of 400 appears at once and a bet of 1000 is counted to.
    SetBetValue(bet, bet < m_slotData->m_maxBet);
    ChallengeHooks::MaxBetInSlots(m_machineId);
}

// Spins

void SlotsController::OnSpinButtonClick() {
    if (m_isAutoSpin) {
        // During an auto-spin the button means stop. The loop reads the flag after the current
        // spin has finished, so that spin still plays out.
        m_autoSpinShouldStop = true;
        return;
    }
    if (m_isSpinning || m_autoSpinMenuOpen) return;
    if (m_tutorial->IsActive) m_tutorial->SpinButtonPressed = true;
    m_spinButtonLightwseepTime = 0;
    // A free bet is used up before chips and leaves the total as it is. Otherwise the stake is
    // taken here, before the reels start, so a spin is paid for by the time its routine runs.
    if (m_freeBets >= 1) {
        --m_freeBets;
    } else {
        if (m_total < m_bet) return;
        SetTotalValue(m_total - m_bet, false);
    }
    StartRoutine(&SlotsController::SpinCoroutine);
}

void SlotsController::OnSpinButtonHeld() {
    if (m_isAutoSpin || m_isSpinning || m_autoSpinMenuOpen || m_tutorial->IsActive) return;
    OpenAutoSpinMenu();
}

void SlotsController::OpenAutoSpinMenu() {
    PlaySound("slots/menu_open");
    m_spinButton->SetState(SpinButtonState::AutoSpinReady);
    // Scale and alpha are put back to their starting values at each opening, since the tweens
    // below leave both at 1.
    m_autoSpinMenu->SetActive(true).SetScale(0.6f).SetAlpha(0);
    TweenScale(*m_autoSpinMenu, 1, 0.2f).SetEase(Ease::OutBack);
    TweenAlpha(*m_autoSpinMenu, 1, 0.15f);
    m_autoSpinMenuOpen = true;
}

void SlotsController::CloseAutoSpinMenu() {
    m_autoSpinMenu->SetActive(false);
    m_autoSpinMenuOpen = false;
}

// The spin button stays enabled, unlike the other controls, because clicking it is how the player
// ends the run.
void SlotsController::OnAutoSpinStart(AutoSpinType type) {
    m_isAutoSpin = true;
    m_betMinusButton->Disable();
    m_betPlusButton->Disable();
    m_maxBetButton->Disable();
    m_backToLobbyButton->Disable();
    m_spinButton->SetState(SpinButtonState::AutoSpinSpinning);
    StartRoutine(&SlotsController::AutoSpinCoroutine, type);
}

// A single spin, already paid for by OnSpinButtonClick. The controls stay off until the reels and
// the win check are done, and EnableControlls then judges the bet against the total as it stands
// after them.
Routine SlotsController::SpinCoroutine() {
    ChallengeHooks::SpinSlot(m_machineId);
    m_isSpinning = true;
    DisableControlls();
    m_spinButton->SetState(SpinButtonState::Spinning);
    co_await SpinReelsCoroutine();
    EnableControlls();
    m_spinButton->SetState(SpinButtonState::Ready);
    m_isSpinning = false;
    if (m_tutorial->IsActive) m_tutorial->SpinFinished = true;
}

// Plays one spin from start to win check, for both single and automatic runs. Payment, button
// states and m_isSpinning are left to the caller.
Routine SlotsController::SpinReelsCoroutine() {
    PlaySound("slots/spin_start");
    Sound::Play(*m_sounds);
    for (const Ref<ReelController>& reel : m_reels) reel->Spin();
    for (const Ref<ReelController>& reel : m_reels) {
        // Each reel waits its own random time after the one before it, so the delays add up. With
        // limits of 0.2 and 0.4 seconds, the third reel is told to stop 0.6 to 1.2 seconds after
        // the start.
        co_await Seconds(Random::Stream("slots").Range(m_minSpinTime, m_maxSpinTime));
        reel->Stop();
    }
    for (const Ref<ReelController>& reel : m_reels) {
        // Stop only asks a reel to halt, so its real standstill is awaited here, in reel order,
        // with one sound for each.
        co_await Until([reel] { return !reel->IsSpinning(); });
        PlaySound("slots/reel_stop");
    }
    m_sounds->Stop();
    // Rows are read once every reel stands still, so the matrix is complete before the wins are
    // checked.
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        for (int row = 0; row < ROW_COUNT; ++row) m_matrix[reel][row] = m_reels[reel]->Row(row);
    co_await CheckWinsCoroutine();
}

Routine SlotsController::AutoSpinCoroutine(AutoSpinType type) {
    // Spins on while the bet can be paid, each spin taking a free one first; it stops after its count (the run until
    // a bonus has none), at a bonus, or when the player asks.
    static constexpr std::array<int, 5> COUNTS{0, 100, 50, 25, 10};
    // The flags are set again at the start of the run, and a stop request left from an earlier run
    // is cleared so it cannot end this one after its first spin.
    ChallengeHooks::AutospinInSlots(m_machineId);
    int counter = 0;
    m_isAutoSpin = true;
    m_autoSpinShouldStop = false;
    // Checked before each spin, with the total as the previous win check left it. If the bet is
    // too high from the outset, no spin is played and the controls are simply restored.
    while (m_total >= m_bet) {
        m_spinButtonLightwseepTime = 0;
        ++counter;
        if (m_freeBets >= 1)
            --m_freeBets;
        else
            SetTotalValue(m_total - m_bet, false);
        m_isSpinning = true;
        Console::Line("SLOTS> autospin spin {}", counter);
        co_await SpinReelsCoroutine();
        m_isSpinning = false;
        // The type's number is its index in COUNTS, so the enum and the table must keep the same
        // order. Spins25 reads 25 and ends after the 25th spin, while UntilBonus skips its 0 and
        // relies on the stop flag or on the chips running out.
        if (m_autoSpinShouldStop || (type != AutoSpinType::UntilBonus && counter >= COUNTS[int(type)])) break;
    }
    // Cleared only here, after the last spin, so the bet handlers stay blocked between spins as
    // well, when m_isSpinning is briefly false.
    m_isAutoSpin = false;
    EnableControlls();
    m_spinButton->SetState(SpinButtonState::Ready);
}

} // namespace Quorvel::Casino
