#pragma once

#include "engine/ui/image.h"

namespace Quorvel::Casino::Poker {

/// The ring round a seat that empties as a time limit runs out. Its frame pulses near the end, and then blinks.
class WaitingCounterScript : public Component {
public:
    enum class State { Ready, Working, End };
    /// A `Normal` ring counts by itself; the others follow `SetCounter`.
    enum class Type { Normal, OutOfChips, AwayFromKeyboard };

    explicit WaitingCounterScript(Type ringType) : type(ringType) {}

    WIRED(Image, imgWaitingCounterMask);
    WIRED(Object, waitingCounterFrame);

    /// A full, steady ring.
    void Init(bool startCounter);
    void SetCounter(float value) { counter = value; }
    bool IsStateEnd() const { return state == State::End; }
    float FullTime() const;

private:
    void Update() override;
    float FrameAlpha() const;

    Type type;
    State state = State::Ready;
    float counter = 0;
};

} // namespace Quorvel::Casino::Poker
