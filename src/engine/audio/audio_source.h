#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

/// Plays clips: "roulette/chip" is the recipe `chip` of "assets/sounds/roulette.snd". An unknown clip is an error.
///
/// `IsPlaying` follows frame time, so play is the same with or without a sound device. A source is silent while its
/// scene is hidden, and stops when its object is deactivated.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip = {}, bool loop = false);
    ~AudioSource() override;

    static float ClipLength(std::string_view clip);

    const std::string& Clip() const;
    void SetClip(std::string clip);
    void SetLoop(bool loop);
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);

    /// From the beginning, cutting off the previous `Play`.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    /// Plays a clip over whatever is playing, at this source's pitch and a share of its volume.
    void PlayOneShot(std::string_view clip, float volume = 1);
};

} // namespace Quorvel
