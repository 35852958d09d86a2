#include "core/audio/sound.h"

#include "core/services/the.h"
#include "engine/scene/scene.h"

namespace Quorvel::Casino {
namespace {

/// The sources belong to the scene, so that a sound outlives the object that asked for it. A source has one pitch for
/// all that it plays, hence several.
AudioSource& SpeakerOf(Scene& scene, float pitch) {
    constexpr const char* NAME = "Speakers";
    Object* speakers = scene.Top().Find(NAME);
    if (!speakers) speakers = &scene.AddRoot(NAME);
    for (int index = 0; index < speakers->ChildCount(); ++index) {
        AudioSource& source = speakers->Child(index).Get<AudioSource>();
        if (source.Pitch() == pitch || !source.IsPlaying()) return source;
    }
    return speakers->AddChild("Speaker").Add<AudioSource>();
}

} // namespace

void Sound::Play(const Component& from, std::string_view clip, float volume, float pitch) {
    Scene& scene = from.Owner().GetScene();
    if (!The::Preferences().sounds || scene.IsHidden()) return;
    AudioSource& speaker = SpeakerOf(scene, pitch);
    speaker.SetPitch(pitch);
    speaker.PlayOneShot(clip, volume * The::Preferences().soundsVolume);
}

void Sound::Play(AudioSource& source, float volume) {
    if (!The::Preferences().sounds) return;
    source.SetVolume(volume * The::Preferences().soundsVolume);
    source.Play();
}

} // namespace Quorvel::Casino
