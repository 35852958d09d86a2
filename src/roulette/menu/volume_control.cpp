#include "roulette/menu/volume_control.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "core/util/fps_meter.h"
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
    // The click is played on whichever side of the change it can be heard. Sounds switched off at once would cut
    // their own click short, so they go off a moment later: the slower the device, the sooner the click is out.
    if (!IsOn()) {
        Flip();
        Sound::Play(*this, "ui/click");
        return;
    }
    Sound::Play(*this, "ui/click");
    if (m_channel == Channel::Music) return Flip();
    const float frameRate = FPSMeter::GetFPS();
    Invoke(frameRate < 60 ? 0.05f : frameRate >= 80 ? 0.1f : 0.075f, &VolumeControl::Flip);
}

void VolumeControl::Flip() {
    if (IsOn()) {
        if (Volume() > 0) m_oldVolume = Volume();
        Set(0);
    } else {
        Set(m_oldVolume);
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
