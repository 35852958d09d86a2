/*
 * Tracks each sound as a playback whose position follows frame time, while a platform voice, if it
 * has one, is told to match. Sounds enter through `Begin`; `Advance` books the time that has
 * passed and drops what is finished, and `UpdateVoices` passes on gain, pitch, loop and pause. A
 * change of pitch, loop or pause has to come between those two calls, or time already played would
 * be counted by the new setting. On a simulated device there are no voices, and clips that become
 * audible are listed instead.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/console.h"
#include "engine/base/string_map.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "platform/voice.h"

namespace Quorvel {
namespace {

constexpr std::size_t MAX_PLAYBACKS = 24;
constexpr std::size_t MAX_HEARD = 4096;
// Pitch stays above zero, so positions keep moving forward.
constexpr float MIN_PITCH = 0.01f;

std::filesystem::path ClipFile(std::string_view clip) {
    return Device::ShippedPath(fmt::format("sounds/{}.wav", clip));
}

float LengthOrNegative(std::string_view clip) {
    // Every answer is kept, including one that means there is no such clip, so each name is
    // measured once.
    static StringMap<float> lengths;
    auto known = lengths.find(clip);
    if (known == lengths.end()) known = lengths.emplace(clip, Platform::SoundFileSeconds(ClipFile(clip))).first;
    return known->second;
}

void NoteHeard(const std::string& clip) {
    auto& heard = AudioSource::Heard();
    // Dropping the older 2048 at once spares shifting the whole list for each new entry.
    if (heard.size() >= MAX_HEARD) heard.erase(heard.begin(), heard.begin() + MAX_HEARD / 2);
    heard.push_back(clip);
}

} // namespace

AudioSource::AudioSource(std::string clip, bool loop) : m_loop(loop) {
    SetClip(std::move(clip));
}

AudioSource::~AudioSource() = default;

float AudioSource::ClipLength(std::string_view clip) {
    if (ClipExists(clip)) return LengthOrNegative(clip);
    Console::Error("No sound is named \"{}\"", clip);
    return 0;
}

bool AudioSource::ClipExists(std::string_view clip) {
    return LengthOrNegative(clip) > 0;
}

std::vector<std::string>& AudioSource::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

const std::string& AudioSource::Clip() const {
    return m_clip;
}

void AudioSource::SetClip(std::string clip) {
    // A misspelt name is reported here already, not only on the rare path that plays it.
    m_clip = clip.empty() || ClipLength(clip) > 0 ? std::move(clip) : "";
}

void AudioSource::SetLoop(bool loop) {
    Advance();
    m_loop = loop;
    UpdateVoices();
}

float AudioSource::Volume() const {
    return m_volume;
}

void AudioSource::SetVolume(float volume) {
    Advance();
    m_volume = Clamp01(volume);
    UpdateVoices();
}

float AudioSource::Pitch() const {
    return m_pitch;
}

void AudioSource::SetPitch(float pitch) {
    Advance();
    m_pitch = std::max(pitch, MIN_PITCH);
    UpdateVoices();
}

void AudioSource::Play() {
    // At most one playback is not a one-shot, which `Begin` relies on. With no clip set, this only
    // cuts off the previous one.
    std::erase_if(m_playbacks, [](const Playback& playback) { return !playback.oneShot; });
    if (!m_clip.empty()) Begin(m_clip, 1, false);
}

void AudioSource::PlayOneShot(std::string_view clip, float volume) {
    Begin(clip, std::max(volume, 0.f), true);
}

void AudioSource::Stop() {
    m_playbacks.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    Advance();
    m_paused = true;
    UpdateVoices();
}

void AudioSource::Resume() {
    Advance();
    m_paused = false;
    UpdateVoices();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        m_playbacks, [this](const Playback& playback) { return !IsOver(playback) && (playback.oneShot || !m_paused); });
}

void AudioSource::Update() {
    if (m_playbacks.empty()) return;
    Advance();
    UpdateVoices();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    // Suspension holds the voices but does not enter into positions, so no time is booked here.
    m_suspended = paused;
    UpdateVoices();
}

void AudioSource::Begin(std::string_view clip, float share, bool oneShot) {
    const float length = ClipLength(clip);
    if (length <= 0 || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
    // `Update` skips a source with no playbacks, so the last booking may be long past. Without
    // this, the new sound would begin that far in.
    Advance();
    if (!oneShot) m_paused = false;
    // The oldest one-shot makes way. There is always one to find, as at most one of the playbacks
    // is anything else.
    if (m_playbacks.size() >= MAX_PLAYBACKS)
        m_playbacks.erase(std::ranges::find(m_playbacks, true, &Playback::oneShot));
    m_playbacks.push_back({std::string(clip), length, share, oneShot});
    if (!Device::Simulated()) {
        m_playbacks.back().voice = std::make_unique<Platform::Voice>(ClipFile(clip));
        // The first voice opened the device or found none, which the player is told once.
        [[maybe_unused]] static const bool heard = [] {
            if (Platform::HasSoundDevice()) return true;
            Console::Line("No sound device could be opened, so the game plays without sound.");
            return false;
        }();
    }
    UpdateVoices();
}

double AudioSource::PositionNow(const Playback& playback) const {
    if (m_paused && !playback.oneShot) return playback.position;
    const double position = playback.position + (Time::SinceStart() - m_bookedUntil) * m_pitch;
    // A clip that had already ended when looping was switched on stays over. Otherwise, 0.9 in a
    // clip of length 1, after 0.3 seconds at pitch 2, gives 1.5 and wraps to 0.5.
    const bool wraps = m_loop && !playback.oneShot && playback.position < playback.length;
    return wraps ? std::fmod(position, playback.length) : position;
}

bool AudioSource::IsOver(const Playback& playback) const {
    return PositionNow(playback) >= playback.length;
}

void AudioSource::Advance() {
    // The device may lag behind frame time; it is left to finish.
    std::erase_if(m_playbacks, [this](const Playback& playback) {
        return IsOver(playback) && (!playback.voice || playback.voice->HasEnded());
    });
    for (Playback& playback : m_playbacks) playback.position = PositionNow(playback);
    // Comes last, because the positions above are still counted from the old booking.
    m_bookedUntil = Time::SinceStart();
}

void AudioSource::UpdateVoices() {
    for (Playback& playback : m_playbacks) {
        const float gain = Owner().GetScene().IsHidden() ? 0 : m_volume * playback.share;
        const bool paused = m_suspended || (m_paused && !playback.oneShot);
        if (playback.voice)
            playback.voice->Set(gain, m_pitch, m_loop && !playback.oneShot && !IsOver(playback), paused);
        else if (gain > 0 && !paused && !std::exchange(playback.heard, true))
            NoteHeard(playback.clip);
    }
}

} // namespace Quorvel
