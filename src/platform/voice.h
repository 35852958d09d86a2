#pragma once

#include <filesystem>
#include <memory>

namespace Quorvel::Platform {

class SoundDevice;

/// The length of a baked sound file, found without reading it. Negative if there is no such file.
float SoundFileSeconds(const std::filesystem::path& file);

/// Whether voices are heard: the first call, or the first voice, opens the sound device, if there is one and it opens.
bool HasSoundDevice();

/// One playing of a baked sound file, which ends with this object. With no sound device it does nothing.
///
/// The first voice opens the device. A voice begins paused.
class Voice {
public:
    explicit Voice(const std::filesystem::path& file);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Set(float gain, float pitch, bool loop, bool paused);
    bool HasEnded() const;

private:
    int State() const;

    std::shared_ptr<SoundDevice> m_device;
    unsigned m_source = 0;
};

} // namespace Quorvel::Platform
