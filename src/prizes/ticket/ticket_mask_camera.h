#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <deque>
#include <optional>

namespace Quorvel {
class ScratchImage;
}

namespace Quorvel::Casino::Prizes {

class Ticket;

/// Rubs the foil of a ticket away where it is scratched, one queued stroke a frame, and tells the ticket where the
/// brush went. Positions are the ticket's scratch units, from the lower left corner of its surface.
class TicketMaskCamera : public Component {
public:
    static constexpr int fadeSteps = 7;
    static constexpr float BIG_BRUSH = 10;
    /// The brush's side.
    Vec2 brush{180, 180};
    WIRED(ScratchImage, foil);

    void Scratch(Ticket& ticket, Vec2 position);
    void ScratchStarted();
    void ScratchComplete(Ticket& ticket, Vec2 position);
    void Clear();
    bool IsBigBrush() const { return m_bigBrush; }
    std::size_t Queued() const { return m_scratchPositions.size(); }

private:
    void LateUpdate() override;
    Routine FinalReveal(Vec2 position);
    void Paint(Vec2 position);

    Ref<Ticket> m_currentTicket;
    std::deque<Vec2> m_scratchPositions;
    std::optional<Vec2> m_last;
    bool m_scratchComplete = false;
    bool m_bigBrush = false;
    float m_alpha = 1;
};

} // namespace Quorvel::Casino::Prizes
