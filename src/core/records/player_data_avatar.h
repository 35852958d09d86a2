#pragma once

#include "core/defs/avatar_defs.h"
#include "core/defs/main_defs.h"
#include "core/records/saved_field.h"

#include <string>

namespace Quorvel::Casino {

/// The avatar editor's state, kept in memory for one run. Its tables are by item id.
struct PlayerDataAvatar {
    PlayerDataAvatar();

    /// A preset's item for each avatar category, and its colour variant for each assets category.
    using Preset = std::array<int, CharacterCustomizationDefs::TOTAL_AVATAR_CATEGORIES>;
    using PresetColors = std::array<int, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES>;
    std::array<Preset, CharacterCustomizationDefs::TOTAL_PRESETS> avatar{};
    std::array<PresetColors, CharacterCustomizationDefs::TOTAL_PRESETS> avatarSelectedColors{};
    int presetSelectedId = 0;
    /// The variant last chosen for each item of each assets category.
    std::array<std::vector<int>, CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES> assetsSelectedColors;

    std::vector<bool> assetsLockedFaceMale;
    std::vector<bool> assetsLockedFaceFemale;
    std::vector<bool> assetsLockedHairstyle;
    std::vector<bool> assetsLockedBeards;
    std::vector<bool> assetsLockedEyewears;
    std::vector<bool> assetsLockedClothes;
    std::vector<bool> assetsLockedHats;
    std::vector<bool> assetsLockedAccessories;

    // Items marked as new
    std::array<int, CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES> menuCategoryNotificationsCount{};
    std::vector<bool> menuCategoryFaceMaleNotification;
    std::vector<bool> menuCategoryFaceFemaleNotification;
    std::vector<bool> menuCategoryHairstyleNotification;
    std::vector<bool> menuCategoryBeardNotification;
    std::vector<bool> menuCategoryEyewearNotification;
    std::vector<bool> menuCategoryClothesNotification;
    std::vector<bool> menuCategoryHatNotification;
    std::vector<bool> menuCategoryAccessoriesNotification;

    std::array<int, CharacterCustomizationDefs::TOTAL_MENU_CATEGORIES> avatarLayers{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, 4> assetsCurrentSelection{-1, -1, -1, -1};
    Preset assetsCurrentSelectionAll = Filled<CharacterCustomizationDefs::TOTAL_AVATAR_CATEGORIES>(-1);
    bool activeSaveFlag = false;
    bool madeChangeFlag = false;
    std::string avatarName{MainDefs::DEFAULT_PLAYERS_NAME};

    /// The `assetsLocked` table of an assets category.
    std::vector<bool>& Locked(int assetsCategory);
    /// The `Notification` table of an assets category.
    std::vector<bool>& MarkedNew(int assetsCategory);
};

} // namespace Quorvel::Casino
