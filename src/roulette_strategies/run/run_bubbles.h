#pragma once

#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quorvel {
class Label;
} // namespace Quorvel
namespace Quorvel::Casino {
namespace Roulette {
class MenuController;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteStrategies {

/// The bubbles of a strategy run, how they look and move: the end of a run with its earnings, Repeat and the repeat
/// question; the question before a stop; the earnings of a run that was stopped; and the hint of the sequence strip.
/// When each opens and what its buttons do is the strategies controller's.
class RunBubbles : public Component {
public:
    WIRED(Roulette::MenuController, roulette);
    /// Takes every press while a bubble is up, and darkens what lies behind it.
    WIRED(Object, strategyOverlayFull);
    WIRED(Object, strategyOverlayDark);

    WIRED(Object, strategyBubbleStop);
    WIRED(Label, strategyBubbleStopText);
    WIRED(Object, strategyBubbleInfo);
    WIRED(Object, strategyBubbleInfoContentEnd);
    WIRED(Object, strategyBubbleInfoContentRepeat);
    /// The local x of the left, the centre and the right place of the two contents.
    std::array<float, 3> strategyBubbleInfoContentPos{-240, 0, 240};
    WIRED(Label, strategyBubbleEndText);
    WIRED(Label, strategyBubbleRepeatText);
    WIRED(Label, strategyBubbleEarningsValueWinText);
    WIRED(Label, strategyBubbleEarningsValueLoseText);
    WIRED(Object, strategyBubbleBtnRepeat);
    WIRED(Label, strategyBubbleBetLabel);
    WIRED(Label, strategyBubbleBetValue);
    WIRED(Label, strategyBubbleLengthLabel);
    WIRED(Label, strategyBubbleLengthValue);
    WIRED(Object, strategyBubbleInfo2);
    WIRED(Label, strategyBubbleEarningsValueWinText2);
    WIRED(Label, strategyBubbleEarningsValueLoseText2);
    WIRED(Object, sequencePreviewBubble);

    /// Every bubble closed at scale 0, and the overlays down.
    void InitBubbles();
    void ShowOverlays(bool shown);
    /// The texts of the selected strategy: its settings in the end bubble, and the stop and repeat questions.
    void FillBubbleTexts();
    void SetEndText(std::string_view key);
    void Open(Object& bubble);
    Routine Close(Object& bubble);
    /// The earnings of the end bubble, or of the one after a stop, at 0 before they count: the win's look for 0 or
    /// more, the loss's below.
    void PrepareEarnings(std::int64_t earnings, bool afterStop);
    /// Counts both bubbles' earnings up from 0 in ten steps.
    Routine ShowEarningsCoroutine(std::int64_t earnings);
    /// The result leaves to the left while the repeat question comes in from the right.
    Routine SwapToRepeatQuestion(float seconds);
    void DimRepeat(bool dimmed);
};

} // namespace Quorvel::Casino::RouletteStrategies
