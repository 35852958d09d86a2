/*
 * Lists the settings for saving; `IdBelow(7)` admits languages −1 to 6, and both volumes must lie
 * from 0 to 1.
 */
#include "core/records/player_preferences.h"

namespace Quorvel::Casino {

std::vector<SavedField> PlayerPreferences::Fields() {
    return {
        SAVED(lang).IdBelow(7),           SAVED(music),         SAVED(sounds),     SAVED(musicVolume).Within(0, 1),
        SAVED(soundsVolume).Within(0, 1), SAVED(notifications), SAVED(vibrations), SAVED(socialNetworkLoggedIn),
        SAVED(timeServerAvailableFlag),
    };
}

} // namespace Quorvel::Casino
