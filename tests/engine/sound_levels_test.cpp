/*
 * Measures the shipped wav files and checks that each is audible, stays below full scale and,
 * unless it may stand out, lies near the median loudness. Every file is measured before any is
 * judged, because the median needs them all. Names are paths within the sounds folder without the
 * extension, and the exceptions are matched against that form.
 */
#include "platform/system.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Quorvel::Casino {
namespace {

namespace fs = std::filesystem;

/// A baked clip is a 44-byte header followed by 16-bit stereo samples.
constexpr std::streamoff HEADER_BYTES = 44;

// Both levels are zero or negative: a peak of 16384, half of full scale, is about -6 dB.
struct Level {
    std::string name;
    double rms = 0;  // dB below full scale, over the whole clip and both channels
    double peak = 0; // dB below full scale
};

Level Measure(const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(HEADER_BYTES);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    // A double, because the square of one sample can reach 2^30 and a few of them would overflow
    // an int.
    double sum = 0;
    int top = 0;
    for (const std::int16_t value : samples) {
        sum += double(value) * value;
        // Widened to int first, so that -32768 has an absolute value.
        top = std::max(top, std::abs(int(value)));
    }
    const double full = 32768;
    // An empty or unreadable file gives no samples; dividing by their number would give a NaN,
    // which would also spoil the sorting.
    const double rms = samples.empty() ? 0 : std::sqrt(sum / double(samples.size())) / full;
    // The floor of 1e-9 keeps the logarithm finite: silence comes out as -180 dB and fails the
    // check for audible sounds.
    return {name, 20 * std::log10(std::max(rms, 1e-9)), 20 * std::log10(std::max(top / full, 1e-9))};
}

/// The wins may stand out; the music plays under everything else.
bool MayStandOut(const std::string& name) {
    static const std::set<std::string> wins{"ui/win",
                                            "ui/big_win",
                                            "ui/fanfare",
                                            "prizes/win",
                                            "prizes/win_great",
                                            "roulette_table/win",
                                            "slots/line_win",
                                            "slots/big_win",
                                            "slots/jackpot",
                                            "slots/double_prize",
                                            "blackjack/result_blackjack",
                                            "blackjack/result_positive",
                                            "events/prize"};
    // The wins are matched by their whole name, so a renamed one is held to the median again.
    return name.starts_with("music/") || name.ends_with("/music") || wins.contains(name);
}

TEST(SoundLevels, EverySoundIsHeardUnclippedAndTheOrdinaryOnesStayNearTheMedian) {
    const fs::path folder = Platform::ShippedFolder() / "sounds";
    std::vector<Level> levels;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".wav")
            levels.push_back(Measure(entry.path(), fs::relative(entry.path(), folder).replace_extension().string()));
    // Stops the test if the folder is nearly empty, as the median below needs at least one level.
    ASSERT_GT(levels.size(), 100u);

    std::vector<double> all;
    for (const Level& level : levels) all.push_back(level.rms);
    std::ranges::sort(all);
    // With an even number of clips this is the upper of the middle two. The music and the wins
    // count towards it too.
    const double median = all[all.size() / 2];
    for (const Level& level : levels) {
        EXPECT_GT(level.rms, -45) << level.name << " is all but silent";
        // -0.5 dB is about 0.944 of full scale, a sample of some 30900.
        EXPECT_LT(level.peak, -0.5) << level.name << " clips";
        if (!MayStandOut(level.name))
            EXPECT_LE(std::abs(level.rms - median), 6)
                << level.name << " at " << level.rms << " dB, the median at " << median << " dB";
    }
}

} // namespace
} // namespace Quorvel::Casino
