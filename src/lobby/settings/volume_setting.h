#pragma once

#include "lobby/settings/two_state_image.h"

namespace Quorvel {
class Label;
class Slider;
} // namespace Quorvel

namespace Quorvel::Casino {

struct PlayerPreferences;

namespace Lobby {

/// The switch, slider and percentage of the sounds or of the music.
class VolumeSetting : public Component {
public:
    WIRED(Slider, slider);
    WIRED(Label, percentage);
    TwoStateImage look;

    VolumeSetting(bool PlayerPreferences::* on, float PlayerPreferences::* volume)
        : m_onPreference(on), m_volumePreference(volume) {}

    /// Mutes, or brings back the volume that it last muted.
    void ToggleMute();

private:
    void Start() override;
    void Update() override;

    void OnSliderValueChanged(float value);
    void Show(bool instant);
    void Write();

    bool PlayerPreferences::* m_onPreference;
    float PlayerPreferences::* m_volumePreference;
    bool m_on = true;
    float m_volume = 1;
    float m_oldVolume = 1;
    /// Seconds until a dragged value is written.
    float m_counter = 0;
};

} // namespace Lobby
} // namespace Quorvel::Casino
