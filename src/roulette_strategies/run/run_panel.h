#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class RouletteController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// The panel that takes the place of the table's bottom controls while a strategy runs: the strategy's name, its
/// spins left or the length of its sequence, its current bet, and the toggle of the sequence strip.
class RunPanel : public Component {
public:
    static constexpr float DURATION_STRATEGY_INFO_ANIMATION = 0.1f;

    WIRED(Roulette::RouletteController, game);
    /// The table's own controls, and the panel.
    WIRED(Object, contentMain);
    WIRED(Object, contentStrategy);
    /// The local y of the two, shown and hidden.
    float posIn = 0;
    float posOut = -220;

    WIRED(Image, strategyInfoIcon);
    WIRED(Label, strategyInfoName);
    WIRED(Label, strategyInfoLabelLine1);
    WIRED(Label, strategyInfoLabelLine2);
    WIRED(Object, valueRounds);
    WIRED(Object, valueSequence);
    WIRED(Label, strategyInfoValueLine1SpinsLeftText);
    WIRED(Label, strategyInfoValueLine1TotalSpinsText);
    WIRED(Label, strategyInfoValueLine1SequenceLengthText);
    WIRED(Label, strategyInfoValueLine2);
    /// The sequence strategies' toggle of the strip, its arrow, and the strip's panel.
    WIRED(Object, sequenceButton);
    WIRED(Object, sequenceBtnPreviewIconArrow);
    WIRED(Object, sequencePreview);
    WIRED(Object, sequenceBtnInfo);

    bool showedSequencePreview = false;

    /// Fills the texts and the layout (`all`) and starts the values' animations.
    void SetStrategyInfoTexts(bool all, bool repeat);
    void ActivateStrategyInfo();
    /// `afterSpin`: the chip selector chooses its chip again once the table is back.
    void DeactivateStrategyInfo(bool afterSpin);

    void SetActualSpinsLeft(bool repeat);
    void SetActualSequenceLength(bool repeat);
    void SetEmptySequenceLength(bool repeat);
    void SetActualBetCoroutine(bool delay, bool repeat);
    /// Shows the current bet without counting; `delay`: a tenth of a second from now.
    void SetActualBetInstant(bool delay);

    /// Returns whether it is now open.
    bool ToggleSequencePreview();

private:
    void Awake() override;
    /// The panel's height and resting place for the screen's shape; `restY` is where it rests.
    void FitScreen();
    /// The panel's height for the screen's shape, and the hit area of what it carries.
    void Flatten();
    float RestY() const;
    Routine ActivateStrategyInfoCoroutine();
    Routine DeactivateStrategyInfoCoroutine(bool afterSpin);
    Routine CountBet(bool delay, bool repeat);
    Routine ShowBet(bool delay);
    Routine ChangeValue(Label& text, std::string value, bool repeat);
    Routine ShowSequencePreview();
    Routine HideSequencePreview();

    std::int64_t tempOldBet = 0;
    bool m_resting = false; // The panel is on its way to its rest, or there.
};

} // namespace Quorvel::Casino::RouletteStrategies
