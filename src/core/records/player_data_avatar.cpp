/*
 * Builds the avatar tables and maps a category number to the member vector behind it.
 */
#include "core/records/player_data_avatar.h"

namespace Quorvel::Casino {

PlayerDataAvatar::PlayerDataAvatar() {
    for (int category = 0; category < CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES; ++category) {
        // The default locks also give the item count of the category, so its locks, new marks and
        // colour choices get the same length and one item id indexes all three.
        const std::span<const int> locks = CharacterCustomizationDefs::LOCKED_ASSETS_ROYAL_PASS[category];
        Locked(category).assign(locks.begin(), locks.end());
        MarkedNew(category).assign(locks.size(), false);
        assetsSelectedColors[category].assign(locks.size(), 0);
    }
}

std::vector<bool>& PlayerDataAvatar::Locked(int assetsCategory) {
    // The temporary array holds pointers to members, so the returned reference outlives it. The
    // index is unchecked and must be 0 to 7.
    return *std::array{&assetsLockedFaceMale, &assetsLockedFaceFemale, &assetsLockedHairstyle, &assetsLockedBeards,
                       &assetsLockedEyewears, &assetsLockedClothes,    &assetsLockedHats,      &assetsLockedAccessories}
        [assetsCategory];
}

std::vector<bool>& PlayerDataAvatar::MarkedNew(int assetsCategory) {
    // Keeps the category order of `Locked`.
    return *std::array{&menuCategoryFaceMaleNotification,  &menuCategoryFaceFemaleNotification,
                       &menuCategoryHairstyleNotification, &menuCategoryBeardNotification,
                       &menuCategoryEyewearNotification,   &menuCategoryClothesNotification,
                       &menuCategoryHatNotification,       &menuCategoryAccessoriesNotification}[assetsCategory];
}

} // namespace Quorvel::Casino
