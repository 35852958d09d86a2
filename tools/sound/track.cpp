/*
 * Builds a sound as a growing list of stereo frames and writes it out as WAV bytes. Both forms of
 * Mix, the reverb and the wrapping all go through Add, which lengthens the track as needed, while
 * FrameAt turns seconds into frames and refuses times that are too long. Normalise has to come
 * after the mixing and before Wav, which does not limit the samples itself.
 */
#include "sound/track.h"

#include "sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvel::Sound {
namespace {

constexpr double MAX_SECONDS = 180;
constexpr float INAUDIBLE = 0.002f;
constexpr std::size_t FADE_FRAMES = 200;

std::size_t FrameAt(double seconds) {
    // Written so that NaN fails as well.
    if (!(seconds < MAX_SECONDS)) throw std::runtime_error("it is too long");
    return std::size_t(std::lround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

Track::Frame Gains(double gain, double pan) {
    pan = std::clamp(pan, -1.0, 1.0);
    // The squares of the two gains add up to the same sum at every pan, which keeps the loudness
    // even: the centre gives 1 and 1, hard right 0 and about 1.41.
    return {float(gain * std::sqrt(1 - pan)), float(gain * std::sqrt(1 + pan))};
}

float Loudest(Track::Frame frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

class Delay {
public:
    explicit Delay(std::size_t frames) : m_line(frames) {}

    // Gives the value written one full line ago, so a frame has to read before it writes.
    float Read() const { return m_line[m_at]; }
    void Write(float value) {
        m_line[m_at] = value;
        if (++m_at == m_line.size()) m_at = 0;
    }

private:
    std::vector<float> m_line;
    std::size_t m_at = 0;
};

/// Delay lines of unrelated lengths that feed each other, behind a few all-pass stages that smear the first echoes.
class Room {
public:
    explicit Room(double seconds) {
        // `keep` is chosen so that the passes within `seconds` multiply to 0.001. A line lasting a
        // tenth of that time keeps 0.001^0.1, about 0.5, on each of ten passes.
        for (const std::size_t frames : {887, 1109, 1361, 1597, 1871, 2129, 2437, 2767})
            m_walls.push_back({Delay(frames), float(std::pow(0.001, double(frames) / (seconds * SAMPLE_RATE)))});
    }

    Track::Frame Echo(float input) {
        // The bass stays dry, or it would boom.
        m_bass += 0.025f * (input - m_bass);
        input -= m_bass;
        for (Delay& stage : m_diffusers) {
            const float fed = input + 0.6f * stage.Read();
            input = stage.Read() - 0.6f * fed;
            stage.Write(fed);
        }
        float sum = 0;
        // The smoothing makes high echoes fade faster. All walls are updated before the next loop,
        // which needs their sum and each neighbour's new value.
        for (Wall& wall : m_walls) sum += wall.muffled += 0.6f * (wall.delay.Read() * wall.keep - wall.muffled);
        Track::Frame echo{};
        for (std::size_t i = 0; i < m_walls.size(); ++i) {
            echo[i % 2] += m_walls[i].muffled * (i % 4 < 2 ? 0.5f : -0.5f);
            // Spreads the sound among the walls without adding energy, so the echoes can die away.
            // A lone 1 in one wall feeds 0.75 to one line and -0.25 to the other seven, and those
            // squares again add up to 1.
            m_walls[i].delay.Write(input + m_walls[(i + 1) % m_walls.size()].muffled - sum * 2 / float(m_walls.size()));
        }
        return echo;
    }

private:
    struct Wall {
        Delay delay;
        float keep;
        float muffled = 0;
    };

    std::vector<Wall> m_walls;
    std::array<Delay, 3> m_diffusers{Delay(131), Delay(307), Delay(463)};
    float m_bass = 0;
};

void AppendBytes(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += char(value >> 8 * i);
}

} // namespace

void Track::Mix(const std::vector<float>& note, double atSeconds, double gain, double pan) {
    const std::size_t start = FrameAt(atSeconds);
    const Frame gains = Gains(gain, pan);
    for (std::size_t i = 0; i < note.size(); ++i) Add(start + i, {note[i], note[i]}, gains);
}

void Track::Mix(const Track& other, double atSeconds, double gain, double pan, double speed) {
    const std::size_t start = FrameAt(atSeconds);
    const Frame gains = Gains(gain, pan);
    // Interpolation also reads the next frame, hence the + 1. `speed` must be above zero or the
    // loop would not end; at 1.5, output frame 3 lies halfway between frames 4 and 5.
    for (std::size_t i = 0; double(i) * speed + 1 < double(other.m_frames.size()); ++i) {
        const double position = double(i) * speed;
        const Frame a = other.m_frames[std::size_t(position)];
        const Frame b = other.m_frames[std::size_t(position) + 1];
        const float between = float(position - std::floor(position));
        Add(start + i, {std::lerp(a[0], b[0], between), std::lerp(a[1], b[1], between)}, gains);
    }
}

void Track::AddReverb(double level, double roomSeconds) {
    Room room(roomSeconds);
    m_frames.resize(m_frames.size() + FrameAt(roomSeconds * 1.2));
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        Add(i, room.Echo((m_frames[i][0] + m_frames[i][1]) / 2), Gains(level, 0));
}

void Track::WrapInto(double seconds) {
    // At least 1, since the loop divides by it. With a length of 100, frame 250 is added to frame
    // 50.
    const std::size_t length = std::max<std::size_t>(FrameAt(seconds), 1);
    for (std::size_t i = length; i < m_frames.size(); ++i) Add(i % length, m_frames[i], {1, 1});
    m_frames.resize(length);
}

void Track::Trim() {
    const float floor = Peak() * INAUDIBLE;
    std::size_t length = m_frames.size();
    while (length > 0 && Loudest(m_frames[length - 1]) <= floor) --length;
    m_frames.resize(length + FADE_FRAMES);
    for (std::size_t i = 0; i < FADE_FRAMES; ++i)
        for (float& sample : m_frames[length + i]) sample *= 1 - float(i + 1) / FADE_FRAMES;
}

void Track::Normalise(double peak) {
    // For silent frames the gain is infinite, and infinity times 0 is NaN, which the test below
    // catches.
    const float gain = float(peak) / Peak();
    for (Frame& frame : m_frames)
        for (float& sample : frame)
            if (!std::isfinite(sample *= gain)) throw std::runtime_error("it is silent, or a value is out of range");
}

std::string Track::Wav() const {
    const auto dataBytes = std::uint32_t(m_frames.size() * 4);
    std::string bytes = "RIFF";
    AppendBytes(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendBytes(bytes, 16, 4);
    AppendBytes(bytes, 1, 2); // Plain samples,
    AppendBytes(bytes, 2, 2); // in two channels.
    AppendBytes(bytes, SAMPLE_RATE, 4);
    AppendBytes(bytes, SAMPLE_RATE * 4, 4);
    AppendBytes(bytes, 4, 2);
    AppendBytes(bytes, 16, 2);
    bytes += "data";
    AppendBytes(bytes, dataBytes, 4);
    // The low two bytes of a negative number are its 16-bit form. A sample well beyond 1 would
    // wrap round to the other sign.
    for (const Frame& frame : m_frames)
        for (const float sample : frame) AppendBytes(bytes, std::uint32_t(std::lround(sample * 32767)), 2);
    return bytes;
}

float Track::Peak() const {
    float peak = 0;
    for (const Frame& frame : m_frames) peak = std::max(peak, Loudest(frame));
    return peak;
}

void Track::Add(std::size_t index, Frame frame, Frame gains) {
    // New frames start as silence, so a note may begin beyond the end.
    if (index >= m_frames.size()) m_frames.resize(index + 1);
    m_frames[index][0] += frame[0] * gains[0];
    m_frames[index][1] += frame[1] * gains[1];
}

} // namespace Quorvel::Sound
