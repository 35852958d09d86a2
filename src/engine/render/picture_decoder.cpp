#include "engine/render/picture_decoder.h"

#include "engine/render/sprite_data.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Quorvel {
namespace {

/// A size that was asked for while a picture grew or shrank is soon of no use.
constexpr auto SIZES_LAST = std::chrono::seconds(2);

} // namespace

PictureDecoder::PictureDecoder(std::size_t budget) : m_budget(budget), m_thread([this] { Work(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool PictureDecoder::IsBusy(const SpriteData& sprite, int level) const {
    const auto same = [&](const Job& job) { return job.Is(sprite, level); };
    return (m_working && same(*m_working)) || std::ranges::any_of(m_asked, same) ||
           std::ranges::any_of(m_done, same, &Done::job);
}

bool PictureDecoder::IsHeld(const std::shared_ptr<SpriteData>& sprite) const {
    // The catalogue of baked pictures holds each one, and so does every job of the decoder's for it: a picture asked
    // for at two sizes is no more held than one asked for at one.
    const auto same = [&](const Job& job) { return job.sprite == sprite; };
    const long own = std::ranges::count_if(m_asked, same) + std::ranges::count_if(m_done, same, &Done::job) +
                     (m_working && same(*m_working) ? 1 : 0);
    return sprite.use_count() > own + 1;
}

void PictureDecoder::Ask(std::shared_ptr<SpriteData> sprite, int level, bool urgent) {
    {
        const std::scoped_lock lock(m_mutex);
        // A size is wanted by a picture on the screen now, and is taken at once.
        urgent = urgent || level > 0;
        const auto waiting = std::ranges::find_if(m_asked, [&](const Job& job) { return job.Is(*sprite, level); });
        if (urgent && waiting != m_asked.end() && !waiting->urgent) {
            m_asked.erase(waiting);
        } else if (IsBusy(*sprite, level)) {
            return;
        }
        if (urgent)
            m_asked.push_front({std::move(sprite), level, true});
        else
            m_asked.push_back({std::move(sprite), level, false});
    }
    m_changed.notify_all();
}

std::optional<Bitmap> PictureDecoder::Take(const SpriteData& sprite, int level, bool forget) {
    std::unique_lock lock(m_mutex);
    if (forget) {
        // Waiting for the thread could take longer than decoding here, if it is not running just now.
        // Another picture forgotten meanwhile leaves it cancelled.
        if (m_working && m_working->Is(sprite, level)) m_cancelled = true;
        std::erase_if(m_asked, [&](const Job& job) { return job.Is(sprite, level); });
    }
    const auto done = std::ranges::find_if(m_done, [&](const Done& done) { return done.job.Is(sprite, level); });
    if (done == m_done.end()) return {};
    Bitmap pixels = std::move(done->pixels);
    m_held -= pixels.bytes.size();
    m_done.erase(done);
    lock.unlock();
    m_changed.notify_all();
    return pixels;
}

void PictureDecoder::Tidy() {
    {
        const std::scoped_lock lock(m_mutex);
        const Clock::time_point now = Clock::now();
        // Decided before anything is erased, as erasing changes the count of the decoder's own holds.
        std::unordered_set<const SpriteData*> unheld;
        for (const Job& job : m_asked)
            if (!IsHeld(job.sprite)) unheld.insert(job.sprite.get());
        for (const Done& done : m_done)
            if (!IsHeld(done.job.sprite)) unheld.insert(done.job.sprite.get());
        std::erase_if(m_asked, [&](const Job& job) { return unheld.contains(job.sprite.get()); });
        std::erase_if(m_done, [&](const Done& done) {
            if (!unheld.contains(done.job.sprite.get()) && (done.job.level == 0 || now - done.made < SIZES_LAST))
                return false;
            m_held -= done.pixels.bytes.size();
            return true;
        });
    }
    m_changed.notify_all();
}

void PictureDecoder::Hold(bool held) {
    {
        const std::scoped_lock lock(m_mutex);
        m_heldBack = held;
    }
    m_changed.notify_all();
}

std::size_t PictureDecoder::HeldBytes() const {
    const std::scoped_lock lock(m_mutex);
    return m_held;
}

Bitmap PictureDecoder::Make(const Job& job, Bitmap& full, const SpriteData*& fullOf) {
    if (fullOf != job.sprite.get()) {
        full = job.sprite->DecodeBaked().value_or(Bitmap{});
        fullOf = job.sprite.get();
    }
    if (job.level == 0 || full.bytes.empty()) return full;
    Bitmap pixels = Halved(full);
    for (int step = 1; step < job.level; ++step) pixels = Halved(pixels);
    return pixels;
}

bool PictureDecoder::MayStart() {
    if (m_asked.empty()) return false;
    if (m_asked.front().urgent) return true;
    while (m_held >= m_budget) {
        // A size is taken soon, or let go by the next tidying. A picture once wanted at once but no longer drawn
        // makes room like any other.
        const auto oldest = std::ranges::min_element(
            m_done, {}, [](const Done& done) { return std::pair(done.job.level > 0, done.made); });
        if (oldest == m_done.end() || oldest->job.level > 0) return false;
        m_held -= oldest->pixels.bytes.size();
        m_done.erase(oldest);
    }
    return true;
}

void PictureDecoder::Work() {
    // The last picture decoded whole, as the sizes of one picture are usually asked for one after another.
    Bitmap full;
    const SpriteData* fullOf = nullptr;
    std::unique_lock lock(m_mutex);
    while (true) {
        if (m_asked.empty()) full = {}, fullOf = nullptr;
        m_changed.wait(lock, [this] { return m_stopping || (!m_heldBack && MayStart()); });
        if (m_stopping) return;
        m_working = std::move(m_asked.front());
        m_cancelled = false;
        m_asked.pop_front();
        if (!IsHeld(m_working->sprite)) {
            m_working.reset();
            continue;
        }

        lock.unlock();
        Bitmap pixels = Make(*m_working, full, fullOf);
        lock.lock();
        // One that cannot be read is left to the draw, which reports it.
        if (!pixels.bytes.empty() && !std::exchange(m_cancelled, false)) {
            m_held += pixels.bytes.size();
            m_done.push_back({std::move(*m_working), std::move(pixels), Clock::now()});
        }
        m_working.reset();
        m_changed.notify_all();
    }
}

} // namespace Quorvel
