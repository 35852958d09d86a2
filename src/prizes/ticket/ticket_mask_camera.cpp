#include "prizes/ticket/ticket_mask_camera.h"

#include "engine/scene/object.h"
#include "engine/ui/scratch_image.h"
#include "prizes/ticket/ticket.h"

#include <cmath>

namespace Quorvel::Casino::Prizes {

void TicketMaskCamera::Scratch(Ticket& ticket, Vec2 position) {
    if (m_bigBrush) return;
    m_currentTicket = ticket;
    m_scratchPositions.push_back(position);
}

void TicketMaskCamera::ScratchStarted() {
    m_scratchComplete = m_bigBrush = false;
    m_last.reset();
    StopRoutine(&TicketMaskCamera::FinalReveal);
    m_alpha = 1;
    foil->Owner().SetAlpha(1);
}

void TicketMaskCamera::ScratchComplete(Ticket& ticket, Vec2 position) {
    m_currentTicket = ticket;
    m_scratchComplete = true;
    RestartRoutine(&TicketMaskCamera::FinalReveal, position);
}

void TicketMaskCamera::Clear() {
    foil->Restore();
    foil->Owner().SetAlpha(1);
    m_last.reset();
}

Routine TicketMaskCamera::FinalReveal(Vec2 position) {
    co_await Seconds(0.5f);
    m_bigBrush = true;
    m_last.reset();
    for (int i = 0; i < fadeSteps; ++i) {
        m_alpha = float(i + 1) / fadeSteps;
        m_scratchPositions.push_back(position);
        co_await EndOfFrame();
    }
    m_alpha = 1;
}

void TicketMaskCamera::LateUpdate() {
    if (m_scratchPositions.empty()) return;
    const Vec2 position = m_scratchPositions.front();
    m_scratchPositions.pop_front();
    Paint(position);
}

void TicketMaskCamera::Paint(Vec2 position) {
    if (!m_currentTicket) return;
    const Vec2 surface = foil->Owner().Size();
    if (m_bigBrush) {
        // The big brush covers the whole foil: each stamp is more opaque than the last, and the last one takes the foil
        // away for good.
        const Vec2 size = brush * BIG_BRUSH;
        if (m_alpha < 1) {
            foil->Owner().SetAlpha(1 - m_alpha);
        } else {
            foil->Stamp(position - surface / 2.f, position - surface / 2.f, size.x / 2.f);
            foil->Owner().SetAlpha(1);
        }
        m_currentTicket->SurfaceScratched({position - size / 2.f, position + size / 2.f});
        return;
    }
    const Vec2 from = m_last.value_or(position);
    // The foil's own space has its origin in the middle.
    foil->Stamp(from - surface / 2.f, position - surface / 2.f, brush.x / 2.f);
    // Tell the ticket of every brush width along the stroke, so that a quick stroke misses nothing.
    const Vec2 along = position - from;
    const int steps = std::max(1, int(std::ceil(Length(along) / (brush.x / 2.f))));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 at = from + along * (float(i) / float(steps));
        m_currentTicket->SurfaceScratched({at - brush / 2.f, at + brush / 2.f});
    }
    m_last = position;
}

} // namespace Quorvel::Casino::Prizes
