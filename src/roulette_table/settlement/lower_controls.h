#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {
namespace RouletteTable {
class ChipsScrollViewScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

/// Dims the bottom bar while a result is shown. A strategy that spins by itself keeps its Stop button bright.
class LowerControls : public Component {
public:
    WIRED(Object, controlsDown);
    WIRED(ChipsScrollViewScript, selector);
    /// The strategy bar's parts, which the strategies hand in when they build it.
    Ref<Object> controlsDownStrategyContentStopAutospin;
    Ref<Object> controlsDownStrategyBtnSpin;
    Ref<Object> controlsDownStrategyBtnStop;
    Ref<Object> controlsDownStrategyBtnTable;

    void Dim(bool won);
    void Restore();

private:
    bool ShowsStopAutospin() const;
    void FadeStrategyButtons(float alpha);
};

} // namespace Quorvel::Casino::RouletteTable
