#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// The menu's panel and the shadow behind it. It flies out of a button and back, and shows one content at a time.
class MenuDialog : public Component {
public:
    enum class DialogMenuType { Main, Settings, Quit };

    WIRED(Object, panel);
    WIRED(Object, shadow);
    /// By `DialogMenuType`.
    std::array<Ref<Object>, 3> contents;

    bool IsOpen() const { return m_open; }
    bool Shows(DialogMenuType type) const { return m_open && m_type == type; }

    /// Opens from `anchor`, or changes the content if it is open.
    void Show(DialogMenuType type, const Object& anchor);
    /// A shadow that is kept turns all but invisible and still blocks the table.
    void Hide(const Object& anchor, bool keepShadow);
    void BlockTable();
    void HideShadow();

private:
    void Awake() override;

    bool m_open = false;
    DialogMenuType m_type = DialogMenuType::Main;
};

} // namespace Quorvel::Casino::Roulette
