#pragma once

#include "engine/render/bitmaps.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Quorvel {

struct SpriteData;

/// Decodes baked pictures, and shrinks them, on a thread of its own, so that a frame need not. It decodes a picture
/// ahead of its first draw as soon as a sprite holds it, and makes a new size of a picture that is already drawn at
/// another. A new size comes first, as a picture on the screen waits for it, and so does a picture asked for as
/// urgent. Pictures to be drawn later are decoded in the order asked for, within the budget of what waits to be
/// taken: when it is full, the picture that has waited longest makes room, as one that a sprite has held long
/// without drawing it is the least likely to be drawn next. What no sprite holds any more is dropped, and so is a
/// size that was not taken soon.
class PictureDecoder {
public:
    explicit PictureDecoder(std::size_t budget);
    ~PictureDecoder();

    /// The premultiplied pixels, halved `level` times. An urgent picture, or one already asked for, goes first.
    void Ask(std::shared_ptr<SpriteData> sprite, int level, bool urgent = false);
    /// The pixels, if they are made. With `forget`, they are otherwise no longer made, nor kept if they are being
    /// made now.
    std::optional<Bitmap> Take(const SpriteData& sprite, int level, bool forget);
    void Tidy();
    /// Held, the thread starts no picture, as on a machine too busy to give it a moment; for tests.
    void Hold(bool held);

    std::size_t HeldBytes() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        std::shared_ptr<SpriteData> sprite;
        int level = 0;
        bool urgent = false;

        bool Is(const SpriteData& other, int otherLevel) const { return sprite.get() == &other && level == otherLevel; }
    };
    struct Done {
        Job job;
        Bitmap pixels;
        Clock::time_point made;
    };

    void Work();
    Bitmap Make(const Job& job, Bitmap& full, const SpriteData*& fullOf);
    bool IsBusy(const SpriteData& sprite, int level) const;
    /// Whether the next job may start, once the oldest pictures waiting have made room for it.
    bool MayStart();
    /// Whether a sprite holds it, besides the catalogue and this decoder.
    bool IsHeld(const std::shared_ptr<SpriteData>& sprite) const;

    const std::size_t m_budget;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_asked;
    std::vector<Done> m_done;
    std::optional<Job> m_working;
    bool m_cancelled = false; // What is being made is no longer wanted.
    std::size_t m_held = 0;
    bool m_stopping = false;
    bool m_heldBack = false;
    std::thread m_thread; // Last, so that it starts once all else is there.
};

} // namespace Quorvel
