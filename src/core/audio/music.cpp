/*
 * Keeps one looping source playing by polling: the first update creates it, and later ones restart
 * it after a disable; switched-off music plays on at volume 0.
 */
#include "core/audio/music.h"

#include "core/services/the.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino {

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
