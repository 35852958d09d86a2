/*
 * Bakes small text files and renders pictures inside the test's own data folder, cache included,
 * and checks which work is done, reused or refused. The jobs count their own runs, which is how
 * reuse shows.
 */
#include "art/picture.h"
#include "art/svg.h"
#include "bake/oven.h"
#include "support/engine_fixture.h"

#include <atomic>

namespace Quorvel {
namespace {

namespace fs = std::filesystem;

class BakingTest : public EngineTest {
protected:
    BakingTest() { setenv("XDG_CACHE_HOME", (m_dataFolder / "cache").c_str(), 1); }

    Bake::Oven OvenIn(const std::string& build) {
        return {m_dataFolder / build / "out", ".txt", m_dataFolder / build / "ledger"};
    }
    Bake::Job Job(std::string name, std::string content) {
        return {name, Bake::Digest(content), [this, content](const fs::path& file) {
                    ++m_baked;
                    Bake::WriteFile(file, content);
                    // Thrown after the file is written, so a failed job leaves output behind that
                    // must not pass for done.
                    if (content == "burnt") throw std::runtime_error("burnt, as this test expects");
                }};
    }

    std::atomic<int> m_baked = 0;
};

TEST_F(BakingTest, BakesEachContentOnceAcrossBuildFoldersAndRemovesWhatIsStale) {
    const Bake::Oven first = OvenIn("first"), second = OvenIn("second");
    // The twin has the same content as b and shares its baking, so three jobs make two. The second
    // folder then takes its file from the cache.
    EXPECT_TRUE(first.Run({Job("kit/a", "one"), Job("b", "two"), Job("twin", "two")}));
    EXPECT_TRUE(second.Run({Job("kit/a", "one")}));
    EXPECT_EQ(m_baked, 2);
    EXPECT_EQ(Bake::ReadFile(second.output / "kit/a.txt"), "one");

    fs::remove(first.output / "twin.txt");
    // Only "three" is baked now: the twin is put back from what is kept, and b, no longer asked
    // for, is removed.
    EXPECT_TRUE(first.Run({Job("kit/a", "three"), Job("twin", "two")}));
    EXPECT_EQ(m_baked, 3);
    EXPECT_EQ(Bake::ReadFile(first.output / "kit/a.txt"), "three");
    EXPECT_EQ(Bake::ReadFile(first.output / "twin.txt"), "two");
    EXPECT_FALSE(fs::exists(first.output / "b.txt"));
}

TEST_F(BakingTest, AFailureIsNeverRememberedAsDoneAndACacheIsNotNeeded) {
    const Bake::Oven oven = OvenIn("build");
    EXPECT_FALSE(oven.Run({Job("a", "burnt")}));
    EXPECT_FALSE(oven.Run({Job("a", "burnt")}));
    EXPECT_THROW(oven.Run({Job("a", "one"), Job("a", "two")}), std::runtime_error);

    // Nothing can be created below /dev/null, which is not a folder.
    setenv("XDG_CACHE_HOME", "/dev/null/nowhere", 1);
    EXPECT_TRUE(oven.Run({Job("a", "one")}));
    EXPECT_EQ(Bake::ReadFile(oven.output / "a.txt"), "one");
}

TEST_F(BakingTest, APictureIsRenderedAtItsScaleUnlessItWouldLoseAShape) {
    const fs::path png = m_dataFolder / "box.png";
    const auto box = [](std::string_view markup) {
        return Art::Picture("kit/box", Art::Svg(40, 20).Scale(0.5).Slice(1, 2, 3, 4).Raw(markup).Text());
    };
    const Art::Picture gilded = box(R"svg(<rect width="9" height="9" fill="url(#gold)"/>)svg");
    EXPECT_EQ(gilded.IndexLine(), "kit/box 40 20 1 2 3 4\n");
    gilded.Render(R"(<linearGradient id="gold"/>)", png);
    // A PNG's width and height are the two big-endian numbers at byte 16.
    EXPECT_EQ(Bake::ReadFile(png).substr(16, 8), std::string("\0\0\0\x14\0\0\0\x0a", 8));

    EXPECT_THROW(gilded.Render(R"(<linearGradient id="golden"/>)", png), std::runtime_error);
    for (const char* markup : {R"(<use href="#head"/>)", "<filter><feDropShadow/></filter>", "<g>"})
        EXPECT_THROW(box(markup).Render("", png), std::runtime_error) << markup;
    // The width in stroke-width must not be taken for the picture's own.
    EXPECT_THROW(Art::Picture("a", R"(<svg stroke-width="2" height="2"></svg>)"), std::runtime_error);
}

} // namespace
} // namespace Quorvel
