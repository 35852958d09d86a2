#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino {

class LastNumbersScript;
class LayoutScript;

/// The scene holds both tables and both wheels. This shows the pair that the record names.
class SelectTableScript : public Component {
public:
    WIRED(LayoutScript, table);
    WIRED(LastNumbersScript, lastNumbers);
    /// Holds both tables, and fades for a change.
    WIRED(Object, layout);
    /// All that belongs to one kind: its cloth, highlights, fields and wheel.
    std::vector<Ref<Object>> european, american;

    void SetSelectedTable(bool instant);

private:
    void Start() override;

    bool ShowsSelectedTable() const;
    void SetEverythingForSelectedTable();
    Routine SwitchCoroutine();
};

} // namespace Quorvel::Casino
