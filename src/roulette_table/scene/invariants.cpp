#include "roulette_table/scene/invariants.h"

#include "core/services/the.h"
#include "engine/scene/invariant.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "roulette/roulette_controller.h"
#include "roulette_table/table/layout_script.h"

namespace Quorvel::Casino::RouletteTable {
namespace {

/// Far more than the slowest spin and the settlement of a full table take.
constexpr float LONGEST_ROUND = 120;

/// Follows the game from frame to frame.
class RoundWatch : public Component {
public:
    explicit RoundWatch(LayoutScript& table) : m_table(table) {}

    bool betMatches = true;
    bool lossesAccounted = true;
    float roundSeconds = 0;

private:
    void LateUpdate() override {
        const RoulettePlayerData& record = The::RouletteData();
        const int64_t total = The::Data().total;
        const bool idle = m_table.controller->IsIdle();
        const bool shown = !Owner().GetScene().IsHidden();
        roundSeconds = idle ? 0 : roundSeconds + Time::Delta();

        // The table has one frame to notice what has become of the balance elsewhere.
        if (shown && m_wasShown) {
            if (idle) betMatches &= record.bet == m_table.Table().Stake() && record.bet <= total;
            if (total < m_total) lossesAccounted &= !idle && m_total - total <= m_bet;
        }
        m_total = total;
        m_bet = record.bet;
        m_wasShown = shown;
    }

    LayoutScript& m_table;
    int64_t m_total = 0;
    int64_t m_bet = 0;
    bool m_wasShown = false;
};

} // namespace

void AddRouletteInvariants(Object& game) {
    auto& watch = game.Add<RoundWatch>(game.Get<LayoutScript>());
    game.Add<Invariant>("the roulette bet is the chips that lie, and the balance covers it",
                        [&watch] { return watch.betMatches; });
    game.Add<Invariant>("only a settlement takes chips at roulette, and no more than the bet",
                        [&watch] { return watch.lossesAccounted; });
    game.Add<Invariant>("every roulette spin ends", [&watch] { return watch.roundSeconds < LONGEST_ROUND; });
}

} // namespace Quorvel::Casino::RouletteTable
