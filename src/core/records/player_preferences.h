#pragma once

#include "core/records/saved_field.h"

namespace Quorvel::Casino {

/// The settings, kept in "preferencesKWT.dat".
struct PlayerPreferences {
    int lang = -1; // An index of `Texts::LANGUAGES`; −1 takes the system's, as every start does.
    bool music = true;
    bool sounds = true;
    float musicVolume = 1;
    float soundsVolume = 1;
    bool notifications = false;
    bool vibrations = false;
    int socialNetworkLoggedIn = -1;
    bool timeServerAvailableFlag = true; // Cleared for good once the time service has failed to answer in time.

    std::vector<SavedField> Fields();
};

} // namespace Quorvel::Casino
