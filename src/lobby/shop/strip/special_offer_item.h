#pragma once

#include "engine/ui/label.h"

#include <array>

// On the lobby's object, so that it runs, though the shop's strip that it belongs to is never shown.
namespace Quorvel::Casino {

/// Keeps the offer of the day in the record, and writes what comes with it.
class SpecialOfferItem : public Component {
public:
    /// The royal wheels, a spare line and the piggy banks.
    std::array<Ref<Label>, 3> shopSpecialOfferRewardInfo;

    /// Finds and writes today's offer as soon as there is a clock. There is none during the piggy bank's tutorial.
    void SetSpecialOffer();
    /// Counts the days that have passed first.
    int GetSpecialOfferId();
    void SetSpecialOfferRewards();
    /// Turns to the next offer at midnight.
    void UpdateSpecialOffer();

private:
    void Start() override { SetSpecialOffer(); }
    void Update() override;

    Routine WaitingForSpecialOffer();
    void SetUpdateFlag() { updateFlag = false; }

    bool updateFlag = false;
};

} // namespace Quorvel::Casino
