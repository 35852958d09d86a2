#pragma once

#include "engine/base/ref.h"

namespace Quorvel {

/// Notes a member of the component under construction as one that its scene must set.
void RegisterWire(const char* name, const Lifeline& target);

template <class T>
class Wired : public Ref<T> {
public:
    explicit Wired(const char* name) { RegisterWire(name, this->TargetLife()); }
    Wired(const Wired&) = delete;
    Wired& operator=(const Wired& other) { return *this = static_cast<const Ref<T>&>(other); }
    Wired& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }
};

} // namespace Quorvel

/// Declares a reference that the scene function must assign. One left empty is reported by name when the scene or
/// template has been built. An optional reference is a plain `Ref`.
#define WIRED(Type, name)                                                                                              \
    ::Quorvel::Wired<Type> name {                                                                                      \
        #name                                                                                                          \
    }
