#pragma once

#include "engine/audio/audio_source.h"

namespace Quorvel::Casino {

/// Sound effects under the player's `sounds` switch and volume.
namespace Sound {

/// Plays a clip to its end, unless the scene of `from` is hidden: `Sound::Play(*this, "ui/click")`.
void Play(const Component& from, std::string_view clip, float volume = 1, float pitch = 1);
/// Starts a source of your own, for a sound that loops or must be stopped.
void Play(AudioSource& source, float volume = 1);

} // namespace Sound

} // namespace Quorvel::Casino
