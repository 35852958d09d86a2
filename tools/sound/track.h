#pragma once

#include <array>
#include <string>
#include <vector>

namespace Quorvel::Sound {

/// Stereo sound on its way to a file.
class Track {
public:
    using Frame = std::array<float, 2>;

    const std::vector<Frame>& Frames() const { return m_frames; }

    /// `pan` runs from -1, left, to 1, right.
    void Mix(const std::vector<float>& note, double atSeconds, double gain, double pan);
    void Mix(const Track& other, double atSeconds, double gain, double pan, double speed);

    /// `roomSeconds` is the time in which the echoes die away.
    void AddReverb(double level, double roomSeconds);
    /// Lays what sounds after that time over the beginning, so that the track repeats without a seam.
    void WrapInto(double seconds);
    /// Cuts off the inaudible end.
    void Trim();
    void Normalise(double peak);

    /// A 16-bit WAV file.
    std::string Wav() const;

private:
    float Peak() const;
    void Add(std::size_t index, Frame frame, Frame gains);

    std::vector<Frame> m_frames;
};

} // namespace Quorvel::Sound
