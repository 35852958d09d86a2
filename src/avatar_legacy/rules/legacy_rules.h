#pragma once

#include "core/avatar/avatar_conditions.h"
#include "core/records/player_data_avatar.h"

#include <optional>
#include <vector>

/// The earlier avatar editor. Its controller has the current editor's name, hence a namespace of its own.
namespace Quorvel::Casino::Legacy {

/// The edited avatar by avatar id: the gender, both faces and an item for each other category.
using Avatar = std::array<int, CharacterCustomizationDefs::TOTAL_AVATAR_CATEGORIES>;
/// One colour variant by assets id.
using AssetColors = std::array<int, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES>;
/// One value by menu id.
using MenuValues = std::array<int, CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES>;

namespace Rules {

/// The assets id of a menu id, the face by the gender; −1 for what is neither.
int AssetsCategoryOf(int menuCategoryId, int gender);
/// The avatar id (slot of `Avatar`) of a menu id, the face by the gender; −1 for what is neither.
int SlotOf(int menuCategoryId, int gender);
/// The entries of an assets id's strip, the empty item included.
int EntriesOf(int assetsCategoryId);
/// The colour variants of an item; 0 for the empty item and for what does not exist.
int VariantCountOf(int assetsCategoryId, int item);

/// The strip's entries of a menu id; 0 for a face of no gender and for an unknown id.
int TotalAssetsCount(int menuCategoryId, int gender);
struct Counter {
    int value;
    int total;
    bool error; // The open tab has no items.
};
/// The counter under the avatar: the place of the centred entry from 1, and the number of entries.
Counter AssetsCount(int menuCategoryId, int gender, int nearestAssetId);

/// Steps an item one back or forward, wrapping; only the sign of `change` counts.
int StepItem(int menuCategoryId, int gender, int value, int change);

/// The condition under which the item shown in the open category is checked for clashes; none for most.
std::optional<int> StartCondition(int menuCategoryId, int item);
struct CollisionRow {
    int category; // An assets id.
    int item;
    int color;
    bool operator==(const CollisionRow&) const = default;
};
/// The worn items that clash with the one shown in the open category, at most one for each category.
std::vector<CollisionRow> CollidingRows(const AvatarConditions& conditions, const Avatar& avatar,
                                        const AssetColors& colors, int menuCategoryId, int item);

/// Menu ids from back to front, for the item seen in each category.
AvatarConditions::LayerOrder LayerOrder(const AvatarConditions& conditions, const MenuValues& items,
                                        const AvatarConditions::CategoryFlags& notCompatible);

/// Where the strip's slots ride: slot i on scrolling item `positions[i]`, the rest −1.
struct Ring {
    int count = 0;
    int left = 0;
    int right = 0;
    /// The last scrolling item used on the right, and the first used on the left.
    std::array<int, 2> limits{};
    std::vector<int> positions;
};
inline constexpr int MIN_ASSETS_ITEMS_COUNT = 5;
inline constexpr int MAX_ASSETS_ITEMS_COUNT = 30;
Ring LayOutRing(int scrollingItems, int entries);
/// How far a release flings, by the finger's last step and the spacing: 0, 1 or 2.
int FlingClass(float shiftX, float spacing);
inline constexpr std::array FLING_MULTIPLIERS{2.5f, 3.0f, 3.5f};
inline constexpr std::array SNAP_DELAYS{0.5f, 0.625f, 0.75f};
/// Steps from one slot to another, forward and backward, on a ring of `count`.
std::pair<int, int> RingDistances(int from, int to, int count);

/// The colour chips of an item with five or more variants: a ring seen through a window of four.
struct ColorRing {
    static constexpr int WINDOW_END = 3;
    std::vector<int> positions;

    explicit ColorRing(int variants = 0);
    /// +1 turns forward, −1 back. False at a limit.
    bool Turn(int change);
    /// 0 to 3 are the window, 4 lies past its right end and 5 past its left one.
    int Slot(int chip) const { return std::min(positions[chip], 5); }
    bool LeftArrow() const { return !positions.empty() && positions.front() != 0; }
    bool RightArrow() const { return !positions.empty() && positions.back() != WINDOW_END; }
};

struct RandomLook {
    Avatar avatar;
    MenuValues colors;
};
/// A new avatar, never the one shown with its colours. Half of the draws have no hair; a tested item whose partner
/// is already worn is left off.
RandomLook Randomize(Random& random, const AvatarConditions& conditions, const Avatar& shown,
                     const MenuValues& shownColors);

/// The new-item flags of a menu id; the face's by gender. Null for neither.
std::vector<bool>* BadgesOf(PlayerDataAvatar& record, int menuCategoryId, int gender);
/// The next flagged index after `start`, wrapping after `last`; the one at `start` only after a full turn. None
/// when no flag is set.
std::optional<int> NextBadged(const std::vector<bool>& flags, int start, int last);
struct PickedBadge {
    int item;
    int gender;
};
/// Marks one more item of a category as new, never the empty one nor the one the open category shows. A count that
/// would pass what can be marked starts again from none.
std::optional<PickedBadge> AddBadge(PlayerDataAvatar& record, Random& random, int categoryId, int openCategoryId,
                                    int shownItem, int gender);

} // namespace Rules
} // namespace Quorvel::Casino::Legacy
