#pragma once

#include "core/avatar/avatar_conditions.h"
#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"

namespace Quorvel::Casino::AvatarEditor {

/// {item, variant} for each tab (menu id), as the general record holds them.
using Pair = std::array<int, 2>;
using Setup = std::array<Pair, CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES>;

Setup ReadSetup(const PlayerData& data);
void WriteSetup(PlayerData& data, const Setup& setup);
/// The worn pair of a tab, or none for a number that is not a tab.
std::array<int, 2>* SetupOf(PlayerData& data, int tab);

constexpr bool IsFemaleFace(int face) {
    return face < CharacterCustomizationDefs::TOTAL_FEMALE_FACES;
}
/// The assets id under which a tab's item keeps its remembered variant; faces by their own gender.
int AssetsCategoryOf(int tab, int item, bool isMale);
/// The column of an item in its assets row: a face counts within its gender.
int AssetsColumnOf(int tab, int item);

/// One worn item that cannot go with the item in question.
struct CollidingAsset {
    int assetsCategory;
    int item;
    int variant;
    bool operator==(const CollidingAsset&) const = default;
};
/// The worn items that clash with `item` of `tab`, in the order of the clash list.
std::vector<CollidingAsset> CollidingAssets(const AvatarConditions& conditions, const Setup& worn, int tab, int item);

/// A new look for the randomize button: never the worn one. Half the time it has no hair; an item that clashes with
/// what was drawn before it, or with the worn items after it once a draw has been repeated, falls back to none.
Setup RandomSetup(Random& random, const AvatarConditions& conditions, const Setup& worn);

/// What preset `preset` puts on: the face of its gender, and its variants.
Setup PresetSetup(const PlayerDataAvatar& avatar, int preset);

/// Marks one more item of a tab as new; a count that reaches the tab's item count clears them all. The item at the
/// carousel's centre of the open tab is never marked.
void MarkNewItem(PlayerDataAvatar& avatar, Random& random, int tab, int openTab, int centreIndex, bool isMale);
/// The new-item flags of a tab; the faces of one gender.
std::vector<bool>& NewFlags(PlayerDataAvatar& avatar, int tab, bool isMale);
/// The next set flag after `actualId`. Without wrapping it turns back at the last index.
int NextFlagged(int actualId, const std::vector<bool>& flags, int total, bool wrap);

} // namespace Quorvel::Casino::AvatarEditor
