#pragma once

#include "engine/base/console.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// The base of a service that exists once. The first instance registers itself; later ones are refused.
template <class T>
class Singleton : public Component {
public:
    /// None before the service is created and after it is destroyed.
    static T* Instance() { return m_instance.Get(); }

protected:
    void Awake() override {
        if (m_instance)
            Console::Error("Singleton::Awake - Trying to instantiate second instance of a singleton class. Not good.");
        else
            m_instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> m_instance;
};

} // namespace Quorvel::Casino
