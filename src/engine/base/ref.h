#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Quorvel {

class Trackable;

/// Tells whether a `Trackable` still exists.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : Lifeline(other.m_cell) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_cell, other.m_cell);
        return *this;
    }
    ~Lifeline() {
        if (m_cell && --m_cell->holders == 0) delete m_cell;
    }

    bool IsAlive() const { return m_cell && m_cell->alive; }
    /// True once the thing followed is gone. A lifeline that follows nothing is never cut.
    bool IsCut() const { return m_cell && !m_cell->alive; }

private:
    friend class Trackable;
    struct Cell {
        int holders = 0;
        bool alive = true;
    };
    explicit Lifeline(Cell* cell) : m_cell(cell) {
        if (m_cell) ++m_cell->holders;
    }

    Cell* m_cell = nullptr;
};

/// The base of all that a `Ref` can point at.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    const Lifeline& Life() const { return m_life; }

protected:
    Trackable() : m_life(new Lifeline::Cell) {}
    ~Trackable() { Expire(); }
    /// Empties every reference to this, ahead of its destructor.
    void Expire() { m_life.m_cell->alive = false; }

private:
    Lifeline m_life;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

/// A reference that tests as empty once its target is destroyed. Using an empty one stops the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : m_target(&target), m_life(target.Life()) {}
    Ref(T* target) : m_target(target), m_life(target ? target->Life() : Lifeline()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_life.IsAlive(); }
    T& operator*() const {
        if (!m_life.IsAlive()) FailOnEmptyRef(__PRETTY_FUNCTION__);
        return *m_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

protected:
    const Lifeline& TargetLife() const { return m_life; }

private:
    T* m_target = nullptr;
    Lifeline m_life;
};

} // namespace Quorvel
