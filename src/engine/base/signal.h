#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace Quorvel {

/// An event with any number of listeners. A listener is dropped with its owner, and may ignore the arguments.
///
///     button.onClick.Connect(menu, &Menu::PressedPlay);
///     slider.onValueChanged.Connect(*this, [this](float value) { ... });
template <class... Args>
class Signal {
public:
    template <class Owner, class Handler>
    void Connect(Owner& owner, Handler handler) {
        std::erase_if(m_listeners, [](const Listener& listener) { return listener.life.IsCut(); });
        m_listeners.push_back({owner.Life(), [&owner, handler]([[maybe_unused]] Args... args) mutable {
                                   (void)owner;
                                   if constexpr (!std::is_member_function_pointer_v<Handler>) {
                                       if constexpr (std::is_invocable_v<Handler, Args...>)
                                           handler(args...);
                                       else
                                           handler();
                                   } else if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                                       (owner.*handler)(args...);
                                   } else {
                                       (owner.*handler)();
                                   }
                               }});
    }

    void DisconnectAll() { m_listeners.clear(); }
    bool HasListeners() const { return !m_listeners.empty(); }
    /// Some listener's owner still lives.
    bool IsHeard() const {
        return std::ranges::any_of(m_listeners, [](const Listener& listener) { return listener.life.IsAlive(); });
    }

    void Raise(Args... args) const {
        // A copy, because a listener may connect or disconnect.
        for (const Listener& listener : std::vector(m_listeners))
            if (listener.life.IsAlive()) listener.call(args...);
    }

private:
    struct Listener {
        Lifeline life;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> m_listeners;
};

} // namespace Quorvel
