#pragma once

#include "poker/table/table_part.h"

namespace Quorvel::Casino::Poker {

/// The chips that mark the dealer and the two blinds.
class GameChipsScript : public TablePart {
public:
    std::array<Ref<Object>, PokerDefs::TOTAL_GAME_CHIPS> gameChips;

    /// Puts them at once where the record has them.
    void InitGameChips();
    void MoveGameChipsToPlayers(bool allChipsTogether);
    /// Back beside the deck, when the table has ended.
    void MoveGameChipsToDefaultPos() { MoveGameChipsToPlayers(true); }

private:
    void Awake() override;
    Vec2 GetPosition(int chip) const;
    Routine MoveGameChipsToPlayersCoroutine(bool allChipsTogether);

    /// Where each chip goes or rests; a change of the screen's shape finds it again, as the seats move.
    std::array<Vec2, PokerDefs::TOTAL_GAME_CHIPS> m_ends{};
};

} // namespace Quorvel::Casino::Poker
