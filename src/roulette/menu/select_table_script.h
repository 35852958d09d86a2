#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {
namespace Roulette {
class BettingTable;
class LastNumbersScript;
} // namespace Roulette
} // namespace Quorvel::Casino

namespace Quorvel::Casino::Roulette {

/// The scene holds both tables and both wheels. This shows the pair that the record names.
class SelectTableScript : public Component {
public:
    WIRED(BettingTable, table);
    WIRED(LastNumbersScript, lastNumbers);
    /// Holds both tables, and fades for a change.
    WIRED(Object, layout);
    /// All that belongs to one kind: its cloth, highlights, fields and wheel.
    std::vector<Ref<Object>> european, american;

    void SetSelectedTable(bool instant);

private:
    void Start() override;
    void OnEnable() override;

    /// Shown again, the scene shows the record's table. The table already shown is left as it is, with its chips.
    void ShowRecordsTable();
    bool ShowsSelectedTable() const;
    void SetEverythingForSelectedTable();
    Routine SwitchCoroutine();

    bool m_started = false;
};

} // namespace Quorvel::Casino::Roulette
