/*
 * Moves the content by the finger, lets it glide on after release and keeps two optional
 * scrollbars in step. A drag notes where finger and content began, and each OnDrag places the
 * content anew from there. LateUpdate glides while nothing is dragged, and otherwise measures the
 * speed the glide will start with. Every move, whoever made it, is found there by comparing with
 * `m_lastPosition`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace Quorvel {
namespace {

// Slowing by a factor never reaches zero, so below this speed the content is stopped; otherwise
// tiny moves would go on being reported.
constexpr float RESTING_SPEED = 1;

/// How far the content follows a finger that pulls it `pull` beyond its end.
float Stretched(float pull, float viewSize) {
    // Grows ever more slowly and stays below the view's size: in a view of 400, a pull of 200
    // gives 400 * 110 / 511, about 86. The 1 avoids dividing zero by zero.
    const float resisted = 0.55f * std::abs(pull);
    return std::copysign(viewSize * resisted / (resisted + viewSize + 1), pull);
}

} // namespace

void ScrollView::Start() {
    // Without this the first LateUpdate could take the starting place for a move.
    m_lastPosition = content->AnchoredPosition();
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Connect(
            *this, [this](float share) { SetNormalizedPosition(Axis::Horizontal, share); });
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Connect(
            *this, [this](float share) { SetNormalizedPosition(Axis::Vertical, share); });
}

void ScrollView::OnDisable() {
    m_touched = m_dragging = false;
    StopMovement();
}

// At the lower limit the content's right or top end meets the view's, at the upper one its left or
// bottom end. A view from 0 to 400 and content from 0 to 1000, now at 0, give -600 to 0. Content
// only 300 wide gives 100 and 0, the wrong way round, and both become one resting place: 50 for a
// pivot of 0.5.
Rect ScrollView::Limits() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect box = content->LocalTransform().Bounds(content->LocalRect());
    Rect limits{content->AnchoredPosition() + view.max - box.max, content->AnchoredPosition() + view.min - box.min};
    // Content that fits rests where its pivot puts it.
    for (int axis : {0, 1})
        if (limits.min[axis] > limits.max[axis])
            limits.min[axis] = limits.max[axis] = Lerp(limits.max[axis], limits.min[axis], content->Pivot()[axis]);
    return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    Vec2 share{0, 0};
    for (int axis : {0, 1})
        if (limits.Size()[axis] > 0.01f)
            share[axis] = (limits.max - content->AnchoredPosition())[axis] / limits.Size()[axis];
    return share;
}

void ScrollView::SetNormalizedPosition(Axis axis, float share) {
    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    position[int(axis)] = Lerp(limits.max, limits.min, share)[int(axis)];
    content->SetAnchoredPosition(position);
    // A glide still running would carry the content away from the place just set.
    velocity[int(axis)] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
    m_touched = true;
    onTouchDown.Raise();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    m_dragging = true;
    // The finger's place before this first move, so that the distance of that move is not lost.
    m_dragPointer = Owner().ToLocal(event.position - event.delta);
    m_dragContent = content->AnchoredPosition();
    onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging) return;
    const Rect limits = Limits();
    // Measured from the start of the drag rather than added up, so a finger that pulled past an
    // end and comes back finds the content where it held it.
    const Vec2 wanted = m_dragContent + Owner().ToLocal(event.position) - m_dragPointer;
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float within = std::clamp(wanted[axis], limits.min[axis], limits.max[axis]);
        if (movement == Movement::Unrestricted)
            position[axis] = wanted[axis];
        else if (movement == Movement::Clamped)
            position[axis] = within;
        else
            position[axis] = within + Stretched(wanted[axis] - within, Owner().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Raised only if a drag had really begun, and with the flag already cleared for listeners that
    // ask IsDragging.
    if (std::exchange(m_dragging, false)) onEndDrag.Raise();
}

void ScrollView::Glide(int axis, float seconds) {
    const Rect limits = Limits();
    const auto within = [&](float at) {
        return movement == Movement::Unrestricted ? at : std::clamp(at, limits.min[axis], limits.max[axis]);
    };
    Vec2 position = content->AnchoredPosition();
    float& at = position[axis];
    float& speed = velocity[axis];
    const float end = within(at);

    if (std::abs(at - end) > 0.01f && movement == Movement::Elastic) {
        // A critically damped spring.
        const float stiffness = 2 / elasticity;
        // Solved exactly for the time passed, so the frame rate does not alter the path. With an
        // elasticity of 0.1 the stiffness is 20: from rest 100 beyond the end, after 0.1 seconds,
        // push is 200 and 300 * 0.135 leaves about 41. Elasticity must be above 0.
        const float decay = std::exp(-stiffness * seconds);
        const float push = (speed + stiffness * (at - end)) * seconds;
        at = end + (at - end + push) * decay;
        speed = (speed - stiffness * push) * decay;
        if (std::abs(at - end) < 0.1f) at = end, speed = 0;
    } else {
        // The power makes the slowing independent of the frame rate: at 0.135 a speed of 1000
        // falls to about 367 in half a second.
        speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
        if (std::abs(speed) < RESTING_SPEED) speed = 0;
        at += speed * seconds;
        if (movement == Movement::Clamped && std::abs(at - within(at)) > 0.01f) at = within(at), speed = 0;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
    // 1. The finger's lifting is told once.
    const float seconds = Time::Delta();
    // Asked here rather than in OnEndDrag, since a touch that never became a drag must be told
    // too.
    if (m_touched && !Input::IsTouching()) {
        m_touched = false;
        onRelease.Raise();
    }
    // 2. Let go, the content glides on, and an elastic one springs back within its ends; held, it learns the finger's
    // speed for the
    //    glide to come.
    if (!m_dragging) {
        if (horizontal)
            Glide(0, seconds);
        else
            velocity.x = 0;
        if (vertical)
            Glide(1, seconds);
        else
            velocity.y = 0;
    } else if (inertia && seconds > 0) {
        // Blends in a sixth of the newest speed at 60 frames a second, so one uneven frame does
        // not decide the glide. It needs the last frame's position, which is replaced only further
        // down.
        velocity = Lerp(velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, Clamp01(seconds * 10));
    }

    // 3. The bars follow, and a move is told to those who listen.
    UpdateScrollbars();
    if (content->AnchoredPosition() == m_lastPosition) return;
    m_lastPosition = content->AnchoredPosition();
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::UpdateScrollbars() {
    for (int axis : {0, 1}) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar) continue;
        const float view = Owner().Size()[axis];
        // A view of 400 whose content can move by 600 gives a handle of 0.4.
        bar->SetHandleShare(view / std::max(1.f, view + Limits().Size()[axis]));
        // With a notification the bar would call SetNormalizedPosition, which stops the glide.
        bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

} // namespace Quorvel
