/*
 * Plays baked sound files through OpenAL. One SoundDevice, opened at first use and shared by the
 * voices, holds the context and a buffer for each file played, while a Voice owns a source that
 * plays one of these buffers. Where no device opens, a voice keeps source 0, which State reports
 * as stopped, so Set does nothing and HasEnded is true at once.
 */
#include "platform/voice.h"

#include "platform/system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace Quorvel::Platform {
namespace {

// The baker writes nothing but 16-bit stereo WAV files at this rate, with a plain header.
constexpr int SAMPLE_RATE = 44100;
// Two channels of two bytes.
constexpr int FRAME_BYTES = 4;
constexpr std::uintmax_t HEADER_BYTES = 44;

// Works from the file's size alone: 176,444 bytes less the header are 176,400, or 44,100 frames,
// which is one second. A missing file and one shorter than the header both give 0.
std::uintmax_t FrameCount(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error || size < HEADER_BYTES ? 0 : (size - HEADER_BYTES) / FRAME_BYTES;
}

/// Whether sound may have somewhere to go: a card's output, a sound server, or a setting that may name either. Where
/// there is none, OpenAL is not asked: its search for a card that is not there, through ALSA and the rest, writes
/// lines of errors on the terminal that tell a player nothing.
bool MayHaveOutput() {
    namespace fs = std::filesystem;
    // A setting counts by being there, even if it is empty.
    for (const char* setting : {"ALSOFT_DRIVERS", "ALSOFT_CONF", "PULSE_SERVER"})
        if (std::getenv(setting)) return true;
    std::error_code error;
    // With the error argument, a missing folder gives an empty loop instead of an exception.
    for (const fs::directory_entry& device : fs::directory_iterator("/dev/snd", error)) {
        // A card's output is pcmC<card>D<device>p.
        const std::string name = device.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with('p')) return true;
    }
    const fs::path home = HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path configFolder = config && *config == '/' ? fs::path(config) : home / ".config";
    std::vector<fs::path> places{"/dev/dsp",
                                 "/run/pulse/native",
                                 "/etc/asound.conf",
                                 home / ".asoundrc",
                                 configFolder / "alsa/asoundrc",
                                 home / ".alsoftrc",
                                 configFolder / "alsoft.conf"};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        for (const char* server : {"pulse/native", "pipewire-0"}) places.push_back(fs::path(runtime) / server);
    // This tells that a place exists, not that a server answers there, so opening the device may
    // still fail.
    return std::ranges::any_of(places, [&error](const fs::path& place) { return fs::exists(place, error); });
}

} // namespace

/// The output and the sounds loaded into it.
class SoundDevice {
public:
    SoundDevice() : m_device(MayHaveOutput() ? alcOpenDevice(nullptr) : nullptr) {
        if (m_device) m_context = alcCreateContext(m_device, nullptr);
        if (m_context) alcMakeContextCurrent(m_context);
    }
    ~SoundDevice() {
        // The order matters: buffers are deleted while their context is current, the context is
        // released before it is destroyed, and the device closes last.
        for (const auto& [file, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (m_context) alcDestroyContext(m_context);
        if (m_device) alcCloseDevice(m_device);
    }

    bool IsOpen() const { return m_context != nullptr; }

    // Needs an open device, as OpenAL calls need a current context. A file is read at its first
    // use and not again, so later changes to it go unheard. A missing file gets an empty buffer,
    // which is kept too.
    ALuint Buffer(const std::filesystem::path& file) {
        const auto [entry, isNew] = m_buffers.try_emplace(file, 0);
        if (isNew) {
            // The samples start as zeros, so whatever a short read leaves out is silence.
            std::vector<char> samples(FrameCount(file) * FRAME_BYTES);
            std::ifstream(file, std::ios::binary).seekg(HEADER_BYTES).read(samples.data(), std::ssize(samples));
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(), ALsizei(samples.size()), SAMPLE_RATE);
        }
        return entry->second;
    }

private:
    ALCdevice* m_device;
    ALCcontext* m_context = nullptr;
    // Keyed by the path as written: "a/../b.wav" and "b.wav" would be loaded twice. Buffers stay
    // until the device goes.
    std::map<std::filesystem::path, ALuint> m_buffers;
};

float SoundFileSeconds(const std::filesystem::path& file) {
    const std::uintmax_t frames = FrameCount(file);
    // A file with a header but no frames also gives -1.
    return frames == 0 ? -1 : float(frames) / SAMPLE_RATE;
}

namespace {

// The static holds one share and each voice another, so a voice that outlives the static at exit
// still has its device.
const std::shared_ptr<SoundDevice>& SharedDevice() {
    static const auto device = std::make_shared<SoundDevice>();
    return device;
}

} // namespace

bool HasSoundDevice() {
    return SharedDevice()->IsOpen();
}

Voice::Voice(const std::filesystem::path& file) : m_device(SharedDevice()) {
    if (m_device->IsOpen()) alGenSources(1, &m_source);
    if (m_source) alSourcei(m_source, AL_BUFFER, ALint(m_device->Buffer(file)));
}

Voice::~Voice() {
    // The source goes here, before the member m_device gives up its share and may close the
    // device.
    if (m_source) alDeleteSources(1, &m_source);
}

void Voice::Set(float gain, float pitch, bool loop, bool paused) {
    const int state = State();
    // A voice that has stopped stays so, since playing its source again would start the sound from
    // the beginning.
    if (state == AL_STOPPED) return;
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, pitch);
    alSourcei(m_source, AL_LOOPING, loop);
    if (paused && state == AL_PLAYING) alSourcePause(m_source);
    // A new source is in its initial state, neither playing nor stopped, so the first call that is
    // not paused starts it. A paused one goes on from where it was.
    if (!paused && state != AL_PLAYING) alSourcePlay(m_source);
}

bool Voice::HasEnded() const {
    return State() == AL_STOPPED;
}

int Voice::State() const {
    // This value stands when there is no source, so a caller waiting for the end of a silent voice
    // does not wait forever.
    ALint state = AL_STOPPED;
    if (m_source) alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace Quorvel::Platform
