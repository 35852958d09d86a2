/*
 * Collects the finger's actions and the pressed keys in queues, apart from the state that controls
 * and callers read. Both forms of Post only append, so IsDown, WentDown, Position and WasPressed
 * do not change through a post itself. Actions stay in the order they were posted.
 */
#pragma once

#include "engine/ui/control.h"

#include <deque>

namespace Quorvel {

/// Turns the finger's downs, moves and ups into the events of controls, and keeps this frame's keys.
class Pointer {
public:
    enum class Action { Down, Move, Up };

    void Post(Action action, Vec2 world) { m_posted.push_back({action, world}); }
    void Post(Key key) { m_postedKeys.push_back(key); }
    void DeliverEvents();
    /// Lifts the finger without a click.
    void Cancel();

    bool IsDown() const { return m_down; }
    bool WentDown() const { return m_wentDown; }
    Vec2 Position() const { return m_event.position; }
    // Looks among the frame's keys, not among those still waiting in `m_postedKeys`; a key listed
    // twice still counts as one press.
    bool WasPressed(Key key) const { return std::ranges::count(m_keys, key) > 0; }

private:
    struct Posted {
        Action action;
        Vec2 world;
    };
    using Handler = void (Control::*)(const PointerEvent&);

    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release(bool mayClick);
    void Hover(Object* hit);
    void Tell(Ref<Object> object, Handler handler) const;
    static Object* Taker(Object* hit, bool (Control::*takes)() const);

    std::deque<Posted> m_posted;
    std::vector<Key> m_postedKeys;
    std::vector<Key> m_keys;
    PointerEvent m_event{};
    Ref<Object> m_pressed;
    Ref<Object> m_dragged;
    // A list, since several objects can be hovered at once.
    std::vector<Ref<Object>> m_hovered;
    bool m_down = false;
    bool m_dragging = false;
    bool m_wentDown = false;
};

} // namespace Quorvel
