#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

/// A rule that must hold between frames. The driver's monkey checks all that are on active objects.
///
///     table.Add<Invariant>("the bet is covered", [&game] { return game.Bet() <= game.Total(); });
class Invariant : public Component {
public:
    Invariant(std::string statement, std::function<bool()> holds)
        : m_statement(std::move(statement)), m_holds(std::move(holds)) {}

    const std::string& Statement() const { return m_statement; }
    bool Holds() const { return m_holds(); }

private:
    std::string m_statement;
    std::function<bool()> m_holds;
};

} // namespace Quorvel
