/*
 * Turns posted events into calls on the controls under the pointer. DeliverEvents takes events
 * from the queue and passes them to Press, Move or Release. Press picks the object that takes the
 * press and the one that takes the drag, and both are remembered until the release. Taker finds
 * such an object by climbing from the hit object through its parents, and Tell calls a handler on
 * the object's active controls.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/input.h"

namespace Quorvel {
namespace {
constexpr float DRAG_THRESHOLD = 0.1f;
}

void Pointer::DeliverEvents() {
    m_keys = std::exchange(m_postedKeys, {});
    m_wentDown = false;

    // As with a finger, a frame holds at most one down or one up, and one move.
    Vec2 position = m_event.position;
    // Moves merge into the last position, and what follows a down or an up waits for the next
    // frame. With Move, Up, Down in the queue, this frame releases and the next one presses.
    while (!m_posted.empty()) {
        const Posted next = m_posted.front();
        m_posted.pop_front();
        position = next.world;
        if (next.action == Action::Down && !m_down) return Press(position);
        if (next.action == Action::Up && m_down) {
            Move(position);
            return Release(true);
        }
    }
    // Runs even without a new event, as objects may have moved under a resting pointer.
    if (m_down) Move(position);
}

void Pointer::Cancel() {
    m_posted.clear();
    if (m_down) Release(false);
}

void Pointer::Press(Vec2 world) {
    m_event = {world, {0, 0}, world};
    m_down = m_wentDown = true;
    m_dragging = false;

    Object* hit = Input::ObjectAt(world);
    m_pressed = Taker(hit, &Control::TakesPress);
    m_dragged = Taker(hit, &Control::TakesDrag);
    Hover(hit);
    Tell(m_pressed, &Control::OnPointerDown);
    Tell(m_dragged, &Control::OnDragPossible);
}

void Pointer::Move(Vec2 world) {
    m_event.delta = world - m_event.position;
    m_event.position = world;
    Hover(Input::ObjectAt(world));
    if (!m_dragged || m_event.delta == Vec2{0, 0}) return;

    // Measured from where the press began, not from the last move. Two moves of 0.06 in one
    // direction start the drag on the second, and the first OnDrag then carries a delta of 0.06.
    if (!m_dragging && Distance(world, m_event.pressPosition) >= DRAG_THRESHOLD) {
        m_dragging = true;
        Tell(m_dragged, &Control::OnBeginDrag);
        if (m_pressed != m_dragged) Tell(std::exchange(m_pressed, nullptr), &Control::OnPointerUp);
    }
    if (m_dragging) Tell(m_dragged, &Control::OnDrag);
}

void Pointer::Release(bool mayClick) {
    m_down = false;
    // The state is cleared before any handler runs, so a handler that calls Cancel does not
    // release a second time.
    const Ref<Object> pressed = std::exchange(m_pressed, nullptr);
    const Ref<Object> dragged = std::exchange(m_dragged, nullptr);
    Object* hit = mayClick ? Input::ObjectAt(m_event.position) : nullptr;
    // The release may land on another child, as long as the same object would take the press
    // there. After Cancel there is no hit, hence no click and no drop.
    const bool clicked = pressed && pressed == Taker(hit, &Control::TakesPress);

    Tell(pressed, &Control::OnPointerUp);
    if (clicked) Tell(pressed, &Control::OnPointerClick);
    if (m_dragging) {
        for (Object* object = hit; object; object = object->Parent()) Tell(object, &Control::OnDrop);
        Tell(dragged, &Control::OnEndDrag);
    }
    Hover(nullptr);
}

void Pointer::Hover(Object* hit) {
    std::vector<Ref<Object>> now;
    for (Object* object = hit; object; object = object->Parent()) now.push_back(object);
    // Going from one child to its sibling tells the first to exit and the second to enter; their
    // shared parents hear nothing.
    const std::vector<Ref<Object>> before = std::exchange(m_hovered, now);
    for (const auto& object : before)
        if (std::find(now.begin(), now.end(), object) == now.end()) Tell(object, &Control::OnPointerExit);
    for (const auto& object : now)
        if (std::find(before.begin(), before.end(), object) == before.end()) Tell(object, &Control::OnPointerEnter);
}

void Pointer::Tell(Ref<Object> object, Handler handler) const {
    if (!object) return;
    // Goes by index and reads the size each time, as a handler may add components during the loop.
    for (std::size_t i = 0; i < object->m_components.size(); ++i) {
        auto* control = dynamic_cast<Control*>(object->m_components[i].get());
        if (control && control->IsActiveAndEnabled()) (control->*handler)(m_event);
    }
}

Object* Pointer::Taker(Object* hit, bool (Control::*takes)() const) {
    for (Object* object = hit; object; object = object->Parent()) {
        for (const auto& component : object->m_components) {
            const auto* control = dynamic_cast<const Control*>(component.get());
            if (control && control->IsActiveAndEnabled() && (control->*takes)()) return object;
        }
    }
    return nullptr;
}

} // namespace Quorvel
