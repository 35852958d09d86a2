#pragma once

#include "engine/ui/input.h"

namespace Quorvel {

/// Tells when its object's rectangle comes into view and when it leaves it.
class VisibilityWatcher : public Component {
public:
    Signal<> onBecameVisible, onBecameInvisible;

    bool IsVisible() const { return m_visible; }

private:
    void LateUpdate() override { Report(Input::ShownRect(Owner()).Size().x > 0); }
    void OnDisable() override { Report(false); }
    void Report(bool visible) {
        if (std::exchange(m_visible, visible) != visible) (visible ? onBecameVisible : onBecameInvisible).Raise();
    }

    bool m_visible = false;
};

/// Calls `handler` on `owner` whenever `object` comes into view or leaves it.
template <class Owner, class Handler>
VisibilityWatcher& WatchVisibility(Object& object, Owner& owner, Handler handler) {
    VisibilityWatcher* watcher = object.Find<VisibilityWatcher>();
    if (!watcher) watcher = &object.Add<VisibilityWatcher>();
    watcher->onBecameVisible.Connect(owner, handler);
    watcher->onBecameInvisible.Connect(owner, handler);
    return *watcher;
}

} // namespace Quorvel
