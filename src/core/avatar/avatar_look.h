#pragma once

#include "core/defs/avatar_defs.h"
#include "engine/base/color.h"

namespace Quorvel::Casino {

struct PlayerData;
struct PlayerDataAvatar;

/// Here a category is always a menu id (`ID_MENU_CATEGORY_`). The faces are one list of 21, the 10 female ones first.
namespace AvatarCatalogue {

inline constexpr int CATEGORIES = CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES;

/// The length of the category's list, the empty item 0 included.
int ItemCount(int category);
/// True for an item that has a picture.
bool IsDrawn(int category, int item);
/// 0 for what is not drawn.
int VariantCount(int category, int item);
/// White for an item that has its own colours. A variant that the item lacks, such as −1, reads as 0.
Color VariantColor(int category, int item, int variant);
bool IsRoyalPassItem(int category, int item);

constexpr bool IsMaleFace(int face) {
    return face >= CharacterCustomizationDefs::TOTAL_FEMALE_FACES;
}
/// The assets id (`ID_ASSETS_CATEGORY_`) under which the avatar record keeps an item, and its index there.
int AssetsCategory(int category, int item);
int AssetsIndex(int category, int item);
/// The menu id of an assets id.
constexpr int MenuCategory(int assetsCategory) {
    return assetsCategory > 0 ? assetsCategory - 1 : 0;
}

} // namespace AvatarCatalogue

/// The worn avatar of the general record, and the presets of the avatar record.
namespace AvatarRecord {

/// Mends what a save file may hold: an item that does not exist, or a missing face, takes the default pair, and a
/// variant that the item lacks becomes −1.
void CheckWorn(PlayerData& data);
/// Writes the worn avatar into a preset as the editor saves it: only the face of the worn gender is written, and a −1
/// becomes 0.
void StoreInPreset(const PlayerData& data, PlayerDataAvatar& avatar, int preset);

} // namespace AvatarRecord

/// A face and all that it wears, by menu id. The records hold this in two other forms.
struct AvatarLook {
    struct Part {
        int item = 0; // 0 or less is nothing, except for the face.
        int variant = -1;

        bool operator==(const Part&) const = default;
    };
    using Preset = std::array<int, CharacterCustomizationDefs::TOTAL_AVATAR_CATEGORIES>;
    using PresetColors = std::array<int, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES>;

    std::array<Part, AvatarCatalogue::CATEGORIES> parts{{{CharacterCustomizationDefs::TOTAL_FEMALE_FACES}}};

    Part& operator[](int category) { return parts[category]; }
    const Part& operator[](int category) const { return parts[category]; }
    bool operator==(const AvatarLook&) const = default;
    bool IsMale() const { return AvatarCatalogue::IsMaleFace(parts[0].item); }

    /// What the player wears. An item that does not exist reads as nothing, or as the default face.
    static AvatarLook FromRecord(const PlayerData& data);
    void StoreIn(PlayerData& data) const;

    /// From items by avatar id and variants by assets id, as presets and the poker record hold them. It is as
    /// forgiving, and takes missing entries for 0.
    static AvatarLook FromPreset(std::span<const int> assets, std::span<const int> colors);
    Preset ToPreset() const;
    PresetColors ToPresetColors() const;
};

} // namespace Quorvel::Casino
