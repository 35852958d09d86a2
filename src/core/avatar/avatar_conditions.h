#pragma once

#include "core/avatar/avatar_look.h"
#include "engine/base/random.h"

#include <string>
#include <vector>

namespace Quorvel::Casino {

namespace CharacterCustomizationDefs {

/// The condition (`ID_CONDITIONS_`) of an item. The empty item has its category's normal one.
int ConditionOf(int menuCategoryId, int assetId);
/// Whether an item of the condition's category has that condition. Only conditions that can clash are recognised.
bool CompareConditionsIdWithAssetId(int conditionsId, int assetId);
/// The avatar id of a menu id; 0 for what is neither.
int GetConditionsAvatarCategoryId(int menuCategoryId, int gender);

// The classes of the editors' clash tests. Each is false for the empty item.
bool IsHairstyleNormal(int assetId);
bool IsHairstyleNormal2(int assetId);
bool IsHatNormal(int assetId);
bool IsHatNormal2(int assetId);
bool IsAccessoriesNormal(int assetId);
/// The condition with which an item can start a clash, or -1: faces, beards and the plain classes have none.
int ClashClassOf(int menuCategoryId, int assetId);

} // namespace CharacterCustomizationDefs

using CsvRows = std::vector<std::vector<std::string>>;

/// Which item is drawn behind which, and which cannot be worn together. `ReadCSV::Conditions()` holds the game's.
struct AvatarConditions {
    static constexpr int COUNT = CharacterCustomizationDefs::TOTAL_CONDITIONS;
    /// Menu ids from back to front.
    using LayerOrder = std::array<int, AvatarCatalogue::CATEGORIES>;
    /// By menu id.
    using CategoryFlags = std::array<bool, AvatarCatalogue::CATEGORIES>;

    /// 1 if the row's condition is drawn behind the column's, 0 if in front, −1 if there is no rule.
    std::array<std::array<int, COUNT>, COUNT> CONDITIONS;
    /// For each condition, those that it clashes with.
    std::array<std::vector<int>, COUNT> NOT_COMPATIBLE;

    /// No drawing rules, and the built-in clashes.
    AvatarConditions();
    /// Replaces each condition that has a row. The header, and blank, short or misnumbered rows are skipped.
    void SetConditionsFromCSV(const CsvRows& rows);

    /// An item in a category flagged as `notCompatible` is ordered as the face is.
    LayerOrder GetLayers(const AvatarLook& look, const CategoryFlags& notCompatible = {}) const;
    /// The categories whose worn item clashes with wearing `item` in `category`, without repeats.
    std::vector<int> Clashes(const AvatarLook& look, int category, int item) const;
    /// Half of them have no hair, and an item that clashes with an earlier one is left off. A single-coloured item
    /// gets variant −1.
    AvatarLook RandomLook(Random& random) const;
};

} // namespace Quorvel::Casino
