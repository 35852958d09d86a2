/*
 * Keeps one volume's switch, slider and percentage in step and stores them through the two member
 * pointers given at construction. A toggle is written at once, while slider changes go through a
 * short countdown in Update.
 */
#include "lobby/settings/volume_setting.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Quorvel::Casino::Lobby {

void VolumeSetting::Start() {
    m_on = The::Preferences().*m_onPreference;
    // Roulette's options switch sounds off and leave the volume alone: that is shown as muted.
    const float volume = Clamp01(The::Preferences().*m_volumePreference);
    m_volume = m_on ? volume : 0;
    // Keeps the level for the next unmute: with the switch off and 0.6 stored, the slider shows 0
    // and ToggleMute brings back 0.6.
    if (!m_on && volume > 0) m_oldVolume = volume;
    slider->SetValueWithoutNotify(m_volume);
    slider->onValueChanged.Connect(*this, &VolumeSetting::OnSliderValueChanged);
    Show(true);
}

void VolumeSetting::ToggleMute() {
    m_on = !m_on;
    if (!m_on && m_volume > 0) m_oldVolume = m_volume;
    m_volume = m_on ? m_oldVolume : 0;
    slider->SetValueWithoutNotify(m_volume);
    Show(false);
    Write();
    Sound::Play(*this, "ui/toggle");
}

void VolumeSetting::OnSliderValueChanged(float value) {
    constexpr float WRITE_DELAY = 0.25f;
    // Each change restarts the countdown, so a drag is saved once, after the slider has rested for
    // a quarter of a second.
    m_counter = WRITE_DELAY;
    m_volume = value;
    m_on = value > 0;
    Show(false);
}

void VolumeSetting::Update() {
    if (m_counter > 0 && (m_counter -= Time::Delta()) <= 0) Write();
}

void VolumeSetting::Show(bool instant) {
    percentage->SetText(std::to_string(int(m_volume * 100)) + "%");
    look.Show(m_on, instant);
}

void VolumeSetting::Write() {
    // Cancels a pending delayed write, since the current values are being stored now.
    m_counter = 0;
    The::Preferences().*m_onPreference = m_on;
    The::Preferences().*m_volumePreference = m_volume;
    The::SaveData();
}

} // namespace Quorvel::Casino::Lobby
