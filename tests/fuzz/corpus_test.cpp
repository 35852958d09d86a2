#include "fuzz/targets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Quorvel::Casino::Fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class CorpusTest : public testing::TestWithParam<Target> {};

// The seeds and every input that once broke a reader, which is kept beside them. A broken promise ends the test.
TEST_P(CorpusTest, EverySeedIsReadSafely) {
    QuietConsole();
    const fs::path folder = fs::path(FUZZ_CORPUS) / GetParam().name;
    int seeds = 0;
    for (const fs::directory_entry& seed : fs::directory_iterator(folder)) {
        SCOPED_TRACE(seed.path().filename().string());
        GetParam().read(ReadFile(seed.path()));
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusTest, testing::ValuesIn(TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quorvel::Casino::Fuzz
