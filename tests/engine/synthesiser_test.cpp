/*
 * Plays small recipes written in the tests and judges the samples that come out: pitch by counting
 * cycles, length by counting samples, loops by the step from each sample to the next. Faulty
 * recipes must throw on the way from text to track.
 */
#include "sound/instruments.h"
#include "sound/performance.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Quorvel::Sound {
namespace {

/// The left channel of the recipe "a".
std::vector<float> Hear(std::string_view text) {
    Cookbook book;
    ReadRecipes("test", text, book);
    WholeSource(book, "test/a");
    const Track track = Perform(book, "test/a");
    std::vector<float> samples;
    for (const Track::Frame& frame : track.Frames()) samples.push_back(frame[0]);
    return samples;
}

// Counts the rises through zero within one second. A cycle cut by either end may be missed, so
// callers allow a small difference.
int CyclesIn(const std::vector<float>& samples, int second) {
    int cycles = 0;
    for (int i = second * SAMPLE_RATE + 1; i < (second + 1) * SAMPLE_RATE; ++i)
        cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    return cycles;
}

TEST(Synthesiser, PlaysNotesInTuneAndInTimeAtTheAskedPeak) {
    const auto samples = Hear(R"(
        a: peak=.5 bpm=120  # Two beats are a second.
          sine A4 F#5 . step=2 len=2 fall=0
            | 100>400 Bb2:2
          use b at=4 transpose=12
        b:
          sine 150 len=2 fall=0
    )");
    // Second 2 is silent in the first voice and filled by b, an octave above 150 Hz. The slide
    // from 100 to 400 Hz is even in pitch, so it makes 300 / ln 4, about 216 cycles. The last note
    // is held for two seconds.
    const int expected[] = {440, 740, 300, 216, 117, 117};
    for (int second = 0; second < 6; ++second) EXPECT_NEAR(CyclesIn(samples, second), expected[second], 2) << second;
    EXPECT_NEAR(double(samples.size()) / SAMPLE_RATE, 6, 0.01);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.001);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, ALoopHasItsExactLengthAndNoSeam) {
    // Neither layer fits by itself: 101.3 Hz makes 50.65 cycles in half a second, and the second
    // layer starts near the end, so its sound must carry over to the beginning.
    for (const char* layer : {"sine 101.3 len=loop tremolo=.3", "sine 101.3 at=.4 len=.4 attack=.05 fall=5"}) {
        const auto samples = Hear(std::string("a: loop=.5 reverb=.1\n") + layer);
        ASSERT_EQ(samples.size(), SAMPLE_RATE / 2u);
        // The remainder compares the last sample with the first, which is where a seam would be.
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(samples[i], samples[(i + 1) % samples.size()], 0.015) << layer << " at " << i;
        EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 500), 0.3) << layer;
    }
}

TEST(Synthesiser, RefusesFaultyRecipes) {
    for (const char* text : {"sine 440", "a:\nkazoo", "a:\nsine H4", "a:\nsine loud=1", "a:\nsine len=1s", "a:\nuse a",
                             "a:\nuse b", "a:\nsine gain=0", "a:\nsine\na:\nsine", "a:\nnoise len=loop", "a:"})
        EXPECT_THROW(Hear(text), std::runtime_error) << text;
}

} // namespace
} // namespace Quorvel::Sound
