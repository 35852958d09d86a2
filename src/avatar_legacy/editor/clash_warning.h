#pragma once

#include "avatar_legacy/rules/legacy_rules.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>
#include <vector>

namespace Quorvel::Casino::Legacy {

class CharacterCustomizationAssetsCollisions;
class CharacterCustomizationController;

/// The earlier avatar editor's clash warning: after each change it lists the worn items that the open tab's item does
/// not go with, takes them off the avatar while it stands, and holds the save button back.
class ClashWarning : public Component {
public:
    static constexpr float DURATION_SHOW_WARNING = 0.1f;
    static constexpr float DURATION_HIDE_WARNING = 0.1f;

    WIRED(CharacterCustomizationController, editor);
    WIRED(CharacterCustomizationAssetsCollisions, assetsCollisionsScript);
    WIRED(Object, warning);

    void CheckAssetsCompatibility();
    void ShowWarning(bool bPunch);
    void HideWarning();
    void PunchWarning();
    bool WarningShown() const;
    std::span<const int> CollidingAssetsCategories() const { return collidingAssetsCategories; }

private:
    Routine CheckAssetsCompatibilityCoroutine();
    Routine ShowWarningCoroutine(bool bPunch);
    Routine HideWarningCoroutine();

    bool showWarningFlag = false;
    bool warningHiding = false;
    std::vector<int> collidingAssetsCategories;
    std::optional<std::array<Rules::CollisionRow, 7>> oldCollisions;
};

} // namespace Quorvel::Casino::Legacy
