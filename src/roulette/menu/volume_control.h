#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Label;
class Slider;
} // namespace Quorvel

namespace Quorvel::Casino::Roulette {

/// A row of the settings: an on-off button, a slider and a percentage, for the sounds or for the music.
class VolumeControl : public Component {
public:
    enum class Channel { Sounds, Music };

    explicit VolumeControl(Channel channel) : m_channel(channel) {}

    WIRED(Slider, slider);
    WIRED(Label, percent);
    WIRED(Object, faceOn);
    WIRED(Object, faceOff);

    void OnButtonClicked();
    void OnSliderValueChanged(float value);

private:
    /// The lobby's settings may have changed the preferences since the row was last seen.
    void OnEnable() override { Show(0); }

    bool& IsOn() const;
    float& Volume() const;
    void Flip();
    void Set(float volume);
    void Show(float fadeSeconds);
    void Save();

    Channel m_channel;
    float m_oldVolume = 1;
};

} // namespace Quorvel::Casino::Roulette
