#pragma once

#include "core/effects/flight.h"
#include "engine/scene/component.h"

#include <map>
#include <span>

namespace Quorvel::Casino {
namespace RouletteTable {
class ChipItem;
class LayoutScript;
} // namespace RouletteTable
} // namespace Quorvel::Casino

namespace Quorvel::Casino::RouletteTable {

class BetTags;
class TableSounds;

/// The chips that are seen on the table. Whatever flights cross each other, a pile is restacked from the bets when
/// its last chip has landed, so it always ends up right.
class ChipPiles : public Component {
public:
    static constexpr float DURATION_SPAWN_CHIP = 0.2f;

    WIRED(LayoutScript, table);
    WIRED(BetTags, tags);
    WIRED(TableSounds, sounds);
    /// Holds the piles, in the space of the grid.
    WIRED(Object, canvas);
    /// Holds the chips that are in the air.
    WIRED(Object, overlay);
    /// Where the player's chips come from and go back to.
    WIRED(Object, chipsSpawnPosition);
    /// A running strategy's chips come from below this instead.
    Ref<Object> strategyTable;

    /// The chip ids that lie on a position, from the bottom up.
    std::vector<int> ShownOn(int positionId) const;

    /// Flies chips onto a pile.
    void Drop(int positionId, std::vector<int> valueIds, float delay = 0);
    /// Flies chips off the top of a pile.
    void Lift(int positionId, std::span<const int> valueIds);
    void LiftAll();
    void RemoveAll();

    /// Changes the scale of every chip on those positions by `amount`, from wherever it stands.
    void Grow(std::span<const int> positions, float amount, float duration);
    /// Sends the chips of those positions to a point, one each frame, and ends when the last has set off.
    Routine SendAway(std::vector<int> positions, FlightEnd to, float duration, bool toTotal);

private:
    struct Pile {
        Ref<Object> holder;
        std::vector<Ref<ChipItem>> chips;
        int incoming = 0;
    };

    Pile& PileOn(int positionId);
    ChipItem& TakeTop(Pile& pile);
    void PutOnTop(Pile& pile, ChipItem& chip);
    /// Tells whether the pile changed.
    bool Restack(int positionId);
    void ShowTag(int positionId);
    Routine DropCoroutine(int positionId, std::vector<int> valueIds, float delay);

    std::map<int, Pile> m_piles;
    std::vector<Ref<ChipItem>> m_landing;
};

} // namespace Quorvel::Casino::RouletteTable
