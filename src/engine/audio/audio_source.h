#pragma once

#include "engine/scene/component.h"

namespace Quorvel {

namespace Platform {
class Voice;
}

/// Plays clips: "roulette/chip" is the recipe `chip` of "assets/sounds/roulette.snd". An unknown clip is an error.
///
/// `IsPlaying` follows frame time, so play is the same with or without a sound device. A source is silent while its
/// scene is hidden, and stops when its object is deactivated.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip = {}, bool loop = false);
    ~AudioSource() override;

    static float ClipLength(std::string_view clip);
    static bool ClipExists(std::string_view clip);
    /// The latest clips that became audible on a simulated device, oldest first. Tests read and clear it.
    static std::vector<std::string>& Heard();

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
    /// Holds what `Play` began; one-shots run on.
    void Pause();
    void Resume();
    bool IsPlaying() const;

    /// Plays a clip over whatever is playing, at this source's pitch and a share of its volume.
    void PlayOneShot(std::string_view clip, float volume = 1);

private:
    struct Playback {
        std::string clip;
        float length = 0;
        float share = 1;
        bool oneShot = false;
        double position = 0;
        bool heard = false;
        std::unique_ptr<Platform::Voice> voice;
    };

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Begin(std::string_view clip, float share, bool oneShot);
    double PositionNow(const Playback& playback) const;
    bool IsOver(const Playback& playback) const;
    /// Books the time that has passed. It comes before any change to how time is counted.
    void Advance();
    void UpdateVoices();

    std::string m_clip;
    std::vector<Playback> m_playbacks;
    double m_bookedUntil = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop;
    bool m_paused = false;
    bool m_suspended = false;
};

} // namespace Quorvel
