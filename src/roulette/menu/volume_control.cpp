#include "roulette/menu/volume_control.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "roulette/fades.h"

namespace Quorvel::Casino::Roulette {

bool& VolumeControl::IsOn() const {
    return m_channel == Channel::Sounds ? The::Preferences().sounds : The::Preferences().music;
}

float& VolumeControl::Volume() const {
    return m_channel == Channel::Sounds ? The::Preferences().soundsVolume : The::Preferences().musicVolume;
}

void VolumeControl::OnButtonClicked() {
    // The click is played on whichever side of the change it can be heard.
    if (IsOn()) {
        Sound::Play(*this, "ui/click");
        if (Volume() > 0) m_oldVolume = Volume();
        Set(0);
    } else {
        Set(m_oldVolume);
        Sound::Play(*this, "ui/click");
    }
    Save();
}

void VolumeControl::OnSliderValueChanged(float value) {
    Set(value);
    CancelInvoke(&VolumeControl::Save);
    Invoke(0.25f, &VolumeControl::Save);
}

void VolumeControl::Set(float volume) {
    Volume() = volume;
    IsOn() = volume > 0;
    Show(0.1f);
}

void VolumeControl::Show(float fadeSeconds) {
    const float volume = IsOn() ? Volume() : 0;
    slider->SetValueWithoutNotify(volume);
    percent->SetText(std::to_string(int(volume * 100)) + "%");
    FadeActive(*faceOn, IsOn(), fadeSeconds);
    FadeActive(*faceOff, !IsOn(), fadeSeconds);
}

void VolumeControl::Save() {
    The::SaveData();
}

} // namespace Quorvel::Casino::Roulette
