#pragma once

#include "core/flow/game_controller.h"
#include "slots/buttons/ui_button.h"
#include "slots/reels/reel_controller.h"
#include "slots/rules/bet_rules.h"
#include "slots/rules/machines.h"
#include "slots/rules/slot_save_data.h"
#include "slots/rules/wins.h"

namespace Quorvel {
class AudioSource;
class Label;
class Particles;
} // namespace Quorvel

namespace Quorvel::Casino {

class ProgressBar;
class SlotsTutorial;

/// The slot machine screen: the machine that the lobby chose, its bet, spins and automatic spins, the wins and their
/// presentation, the jackpot, the tournament clock, the info screen and the reels' file.
///
/// `m_total` is the machine's copy of the player's chips. What it won or lost since the record last heard of it goes to
/// the wallet, and a save is asked for, whenever a spin settles and when the player leaves.
class SlotsController : public GameController {
public:
    enum class AutoSpinType { UntilBonus, Spins100, Spins50, Spins25, Spins10 };

    /// The three machines, by lobby card.
    std::array<Slots::SlotMachineData, Slots::MACHINE_COUNT> m_slots;

    WIRED(Object, m_gameplay);
    WIRED(Object, m_info);
    float m_screenTransitionDuration = 0.5f;
    std::array<Ref<ReelController>, Slots::REEL_COUNT> m_reels;
    WIRED(Image, m_backgroundImage);
    WIRED(Image, m_containerImage);
    WIRED(Image, m_paylineNumberLabelLeft);
    WIRED(Image, m_paylineNumberLabelRight);
    WIRED(Label, m_betValue);
    WIRED(Label, m_totalValue);
    WIRED(Label, m_diamondsValue);
    WIRED(Label, m_winValue);
    WIRED(Label, m_jackpotValue);
    WIRED(ProgressBar, m_winStreakSlider);
    WIRED(Particles, m_winStreakParticles);
    WIRED(ProgressBar, m_tournamentPointsSlider);
    WIRED(Particles, m_tournamentParticles);
    WIRED(Object, m_spinButtonLightwseep);
    /// Holds a drawing of each payline, of which the one being shown is active.
    WIRED(Object, m_paylineIndicator);
    WIRED(Object, m_paylineMask);
    WIRED(Label, m_tournamentTimeMinutesValue);
    /// The tournament's player count: the screen's own text, which nothing writes.
    Ref<Label> m_tournamentPlayersValue;
    WIRED(Label, m_tournamentTimeSecondsValue);
    WIRED(Object, m_autoSpinMenu);
    WIRED(Button, m_autoSpinUntilBonusButton);
    WIRED(Button, m_autoSpin100Button);
    WIRED(Button, m_autoSpin50Button);
    WIRED(Button, m_autoSpin25Button);
    WIRED(Button, m_autoSpin10Button);
    WIRED(SlotsTutorial, m_tutorial);
    WIRED(AudioSource, m_sounds);
    /// Coins that burst over the reels for a bonus, a jackpot or a big win.
    WIRED(Particles, m_celebration);

    float m_minSpinTime = 1;
    float m_maxSpinTime = 2;
    float m_paylineDrawTime = 0.5f;
    float m_winAnimSpeed = 1;
    float m_animationTime = 0.8f;
    float m_spinButtonLightwseepSpeed = 1;
    float m_spinButtonLightwseepRepeatTime = 2;
    float m_infoTabTransitionDuration = 0.5f;

    WIRED(Object, m_infoPaytable);
    WIRED(Object, m_infoPaylines);
    WIRED(Object, m_infoTab);
    /// Wild, Pic1 … Pic9, Jackpot, Bonus and the wild's hint, in that order.
    std::array<Ref<Object>, 13> m_paytableRows;

    WIRED(UISlotSpinButton, m_spinButton);
    WIRED(UIButton, m_betMinusButton);
    WIRED(UIButton, m_betPlusButton);
    WIRED(UIButton, m_maxBetButton);
    WIRED(UIButton, m_backToLobbyButton);
    WIRED(Button, m_infoButton);
    WIRED(Button, m_infoCloseButton);
    WIRED(Button, m_paytableButton);
    WIRED(Button, m_paylinesButton);
    WIRED(Button, m_rewardButton);
    /// A symbol's win animation, made over its cell.
    Template m_cardAnimationTemplate;

    // GameController
    void Initialize() override {}
    void OnBackToLobby() override;
    void OnReturnToGame() override;

    const Slots::SlotMachineData& GetSlot(int casinoIndex) const;
    /// The picture named by the machine's theme and the symbol's value, such as "Sports_Pic1".
    Sprite GetCardSprite(const Slots::ReelElementData& element) const;
    /// The first of the machine's animations whose name holds "_<value>_"; empty if none.
    std::string GetCardAnimation(const Slots::ReelElementData& element) const;

    void InitializeSlotmachine();
    void EnableControlls();
    void DisableControlls();
    void SetTotalValue(std::int64_t value, bool immediate);
    void SetBetValue(std::int64_t value, bool immediate);
    void SetJackpotValue(std::int64_t value, bool immediate, float duration);
    void SetWinValue(std::int64_t value, bool immediate);
    void ResetWinValue(bool immediate);

    void OnBetMinusButtonClick();
    void OnBetPlusButtonClick();
    void OnMaxBetButtonClick();
    void OnSpinButtonClick();
    void OnSpinButtonHeld();
    void OnAutoSpinStart(AutoSpinType type);
    void OpenAutoSpinMenu();
    void CloseAutoSpinMenu();
    void OnRewardButtonClick() {}

    void OnInfoButtonClick();
    void OnInfoCloseButtonClick();
    void OnPaytableButtonClicked();
    void OnPaylinesButtonClicked();

    void Save();
    void Load();
    /// The tutorial has ended: it is not shown again.
    void MarkTutorialPlayed();

    // What the screen shows, for tests and invariants.
    std::int64_t Total() const { return m_total; }
    std::int64_t Bet() const { return m_bet; }
    std::int64_t Jackpot() const { return m_jackpot; }
    std::int64_t Win() const { return m_win; }
    int FreeBets() const { return m_freeBets; }
    bool IsSpinning() const { return m_isSpinning; }
    bool IsAutoSpin() const { return m_isAutoSpin; }
    bool IsInInfoScreen() const { return m_isInInfoScreen; }
    const Slots::SlotMachineData& Machine() const { return *m_slotData; }
    std::int64_t TotalWin() const { return m_totalWin; }
    void SetTotalWin(std::int64_t value);
    int WinStreak() const { return m_winStreak; }
    void SetWinStreak(int value);
    int TournamentTimeMinutes() const { return m_tournamentTimeMinutes; }
    int TournamentTimeSeconds() const { return m_tournamentTimeSeconds; }
    void SetTournamentTimeMinutes(int value);
    void SetTournamentTimeSeconds(int value);
    /// Each payline's drawing, in the machine's order.
    std::vector<Ref<Object>> m_paylineDrawings;

private:
    void Start() override;
    void Update() override;

    Slots::BetLimits Limits() const { return {m_slotData->m_minBet, m_slotData->m_maxBet}; }
    void ApplyBetButtons(std::int64_t bet);
    void InitializePaytable();
    void Settled();
    /// Hands the wallet what the machine won or lost since it last did.
    void Book(std::string_view reason);
    void PlaySound(std::string_view clip, float volume = 1);

    Routine SpinCoroutine();
    Routine SpinReelsCoroutine();
    Routine AutoSpinCoroutine(AutoSpinType type);
    Routine CheckWinsCoroutine();
    Routine PresentWinCoroutine(Slots::SlotWin win);
    Routine UpdateValueTextCoroutine(Ref<Label> text, float duration, std::int64_t previousValue, std::int64_t newValue,
                                     bool feedsTotalWin, int turn);
    Routine WinStreakProgressBarCoroutine(float start, float end);
    Routine JackpotRaiseCoroutine();
    Routine SpinButtonLightsweepCoroutine(float speed);
    Routine GameplayToInfoCoroutine();
    Routine InfoToGameplayCoroutine();
    Routine InfoTabCoroutine(bool toPaylines);
    /// Places the gameplay and the info screens, and the info's tabs and pages, for the slides' places and the
    /// screen's width.
    void PlaceInfo();
    void PlaceTabs();
    /// Counts a label to a value; only the newest count or setting of a label writes it.
    void CountLabel(Label& label, std::int64_t from, std::int64_t to, float duration, bool feedsTotalWin = false);
    void SetLabelNow(Label& label, std::int64_t value);

    const Slots::SlotMachineData* m_slotData = nullptr;
    int m_machineId = 0;
    std::int64_t m_total = 0;
    std::int64_t m_booked = 0; // `m_total` as the record last heard of it.
    std::int64_t m_jackpot = 0;
    std::int64_t m_win = 0;
    std::int64_t m_totalWin = 0;
    std::int64_t m_bet = 0;
    float m_jackpotRaiseTime = 0;
    int m_freeBets = 0;
    int m_winStreak = 0;
    float m_winStreakBar = 1;
    bool m_isInInfoScreen = false;
    bool m_infoMoving = false;
    float m_infoPlace = 0; // 0 on the gameplay, 1 on the info screen.
    float m_tabPlace = -1; // 0 on the paytable, 1 on the paylines; below 0 until a tab is pressed.
    bool m_isAutoSpin = false;
    bool m_autoSpinMenuOpen = false;
    bool m_autoSpinShouldStop = false;
    float m_spinButtonLightwseepTime = 0;
    bool m_spinButtonLightwseepPlaying = false;
    float m_paylineIndicatorX = 0;
    float m_paylineMaskX = 0;
    std::array<std::array<Ref<ReelElement>, Slots::ROW_COUNT>, Slots::REEL_COUNT> m_matrix;
    int m_tournamentTimeMinutes = 0;
    int m_tournamentTimeSeconds = 0;
    bool m_isSpinning = false;
    bool m_playedTutorial = false;
    /// The latest count of each label, by label.
    std::vector<std::pair<const Label*, int>> m_labelTurns;
    int m_turn = 0;
};

} // namespace Quorvel::Casino
