#pragma once

#include "engine/audio/audio_source.h"

#include <string>

namespace Quorvel::Casino {

/// Loops a clip while its object is active, following the player's `music` switch and volume by itself.
class Music : public Component {
public:
    explicit Music(std::string clip, float volume = 1) : m_clip(std::move(clip)), m_volume(volume) {}

private:
    void OnDisable() override;
    void Update() override;

    std::string m_clip;
    float m_volume;
    Ref<AudioSource> m_source;
};

} // namespace Quorvel::Casino
