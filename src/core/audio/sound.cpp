#include "core/audio/sound.h"

#include "core/services/the.h"
#include "engine/scene/scene.h"

namespace Quorvel::Casino {
namespace {

/// One source for each scene, so that a sound outlives the object that asked for it.
AudioSource& SpeakerOf(Scene& scene) {
    constexpr const char* NAME = "SceneSpeaker";
    if (Object* speaker = scene.Top().Find(NAME)) return speaker->Get<AudioSource>();
    return scene.AddRoot(NAME).Add<AudioSource>();
}

} // namespace

void Sound::Play(const Component& from, std::string_view clip, float volume, float pitch) {
    Scene& scene = from.Owner().GetScene();
    if (!The::Preferences().sounds || scene.IsHidden()) return;
    AudioSource& speaker = SpeakerOf(scene);
    speaker.SetPitch(pitch);
    speaker.PlayOneShot(clip, volume * The::Preferences().soundsVolume);
}

void Sound::Play(AudioSource& source, float volume) {
    if (!The::Preferences().sounds) return;
    source.SetVolume(volume * The::Preferences().soundsVolume);
    source.Play();
}

void Music::OnDisable() {
    if (m_source) m_source->Stop();
}

void Music::Update() {
    if (!m_source) m_source = Owner().Add<AudioSource>(m_clip, true);
    const PlayerPreferences& preferences = The::Preferences();
    m_source->SetVolume(preferences.music ? m_volume * preferences.musicVolume : 0);
    if (!m_source->IsPlaying()) m_source->Play();
}

} // namespace Quorvel::Casino
