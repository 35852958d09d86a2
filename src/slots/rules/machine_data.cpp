/*
 * Turns a machine's JSON into SlotMachineData, or into a message that names the file and the
 * fault. LoadMachine reads the shipped text and hands it to ParseMachine, which calls Read; there
 * Reader and Require throw at the first fault, and ParseMachine catches that and returns it as the
 * error. Symbols are numbered in two ways: ReelValue counts from 1, while the strips, the symbols
 * array and VALUE_NAMES count from 0.
 */
#include "slots/rules/machine_data.h"

#include "engine/device/device.h"
#include "slots/rules/machines.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvel::Casino::Slots {
namespace {

using nlohmann::json;

// The order must follow ReelValue, since a value less one is the index here. The first nine names
// are also the keys looked up under "rewards", so renaming one means changing the machine files.
constexpr std::array<std::string_view, SYMBOL_COUNT> VALUE_NAMES{"Pic1", "Pic2", "Pic3", "Pic4", "Pic5",  "Pic6",
                                                                 "Pic7", "Pic8", "Pic9", "Wild", "Bonus", "Jackpot"};

/// The strips' notation: digits for the pictures, W, B and J.
std::optional<ReelValue> ValueOfLetter(char letter) {
    // The digit is the enum value itself: '3' becomes ReelValue 3, named Pic3.
    if (letter >= '1' && letter <= '9') return ReelValue(letter - '0');
    if (letter == 'W') return ReelValue::Wild;
    if (letter == 'B') return ReelValue::Bonus;
    if (letter == 'J') return ReelValue::Jackpot;
    return {};
}

std::optional<Color> ParseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return {};
    std::uint32_t rgb = 0;
    for (char digit : text.substr(1)) {
        // Anything but a digit is measured from 'a' as 10, in either case: 'F' gives 15, 'g' gives
        // 16 and is refused, and '-' falls below 0 and is refused too.
        const int value = std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10;
        if (value < 0 || value > 15) return {};
        rgb = rgb * 16 + std::uint32_t(value);
    }
    return Color::Hex(rgb);
}

/// Throws the reason a machine is unusable.
struct Reader {
    // Only a reference, so the document must outlive the reader.
    const json& document;

    template <class T>
    T Get(const char* key) const {
        const auto found = document.find(key);
        if (found == document.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
        try {
            return found->get<T>();
        } catch (const json::exception&) {
            throw std::runtime_error(fmt::format("\"{}\" has the wrong type", key));
        }
    }
};

void Require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(std::string(what));
}

// Returns a whole machine or throws; a half-read one never reaches the caller. Sizes are checked
// before elements are taken by index, so keep each Require ahead of the lines that use what it
// tests.
SlotMachineData Read(const json& document) {
    // Every fault names the key that is wrong, so that a machine file can be mended without reading this code.
    // 1. Bets, jackpot and points, which must leave a spin something to pay.
    Require(document.is_object(), "it is not a JSON object");
    const Reader read{document};
    SlotMachineData machine;
    machine.name = read.Get<std::string>("name");
    machine.m_prefix = read.Get<std::string>("prefix");
    machine.m_minBet = read.Get<std::int64_t>("minBet");
    machine.m_maxBet = read.Get<std::int64_t>("maxBet");
    machine.m_minJackpot = read.Get<std::int64_t>("minJackpot");
    machine.m_maxJackpot = read.Get<std::int64_t>("maxJackpot");
    machine.m_raisePerSecond = read.Get<std::int64_t>("raisePerSecond");
    machine.m_winPerPoint = read.Get<std::int64_t>("winPerPoint");
    Require(machine.m_minBet > 0 && machine.m_minBet <= machine.m_maxBet, "the bets need 0 < minBet <= maxBet");
    Require(machine.m_winPerPoint > 0, "winPerPoint must be above 0");
    Require(machine.m_minJackpot >= 0 && machine.m_raisePerSecond >= 0, "the jackpot may not be negative");

    // 2. Free spins for three, four and five bonus symbols.
    const auto bonus = read.Get<std::vector<int>>("bonusRewards");
    Require(bonus.size() == 3, "bonusRewards needs three counts");
    machine.m_3xBonusReward = bonus[0];
    machine.m_4xBonusReward = bonus[1];
    machine.m_5xBonusReward = bonus[2];

    // 3. The pay table: three, four and five in a row for each of the nine ordinary symbols.
    for (int index = 0; index < SYMBOL_COUNT; ++index) machine.symbols[index].m_value = ReelValue(index + 1);
    const auto rewards = read.Get<std::map<std::string, std::vector<std::int64_t>>>("rewards");
    // Only the nine pictures are looked up. Wild, Bonus and Jackpot get no amounts from here, and
    // other names in the map are passed over without a fault.
    for (int index = 0; index < 9; ++index) {
        const auto found = rewards.find(std::string(VALUE_NAMES[index]));
        Require(found != rewards.end() && found->second.size() == 3,
                fmt::format("rewards needs three amounts for {}", VALUE_NAMES[index]));
        ReelElementData& symbol = machine.symbols[index];
        symbol.m_reward3inRow = found->second[0];
        symbol.m_reward4inRow = found->second[1];
        symbol.m_reward5inRow = found->second[2];
    }

    // 4. The strips, one letter a stop. The pay table's pictures are taken from the first strip, so it needs them all.
    const auto reels = read.Get<std::vector<std::string>>("reels");
    Require(reels.size() == REEL_COUNT, "reels needs five strips");
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // Strips are counted from 0 in these messages, so strip 0 is the first.
        Require(reels[reel].size() == STRIP_LENGTH, fmt::format("strip {} needs {} entries", reel, STRIP_LENGTH));
        for (char letter : reels[reel]) {
            const auto value = ValueOfLetter(letter);
            Require(value.has_value(), fmt::format("strip {} has an unknown symbol '{}'", reel, letter));
            // Stored as an index into symbols, one below the enum value: '1' becomes 0 and 'W'
            // becomes 9. Element relies on this.
            machine.m_reelsData[reel].m_reelElements.push_back(int(*value) - 1);
        }
    }
    // Wild, Bonus and Jackpot are asked for as well as the pictures. The other strips may lack
    // symbols.
    for (int value = 0; value < SYMBOL_COUNT; ++value)
        Require(std::ranges::count(machine.m_reelsData[0].m_reelElements, value) > 0,
                fmt::format("strip 0 lacks {}", VALUE_NAMES[value]));

    // 5. Paylines, a row digit for each reel.
    for (const std::string& line : read.Get<std::vector<std::string>>("paylines")) {
        Require(line.size() == REEL_COUNT, fmt::format("payline {} needs five rows", line));
        PaylineData payline;
        for (int reel = 0; reel < REEL_COUNT; ++reel) {
            // Rows count from 0, so a digit equal to ROW_COUNT is already off the reels.
            Require(line[reel] >= '0' && line[reel] < '0' + ROW_COUNT,
                    fmt::format("payline {} leaves the reels", line));
            // Reel first, then row: "01010" gives {0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}.
            payline.Indices[reel] = {reel, line[reel] - '0'};
        }
        machine.m_paylines.push_back(payline);
    }
    // An empty list passes through the loop without a fault, so it needs this test of its own.
    Require(!machine.m_paylines.empty(), "there are no paylines");

    // 6. The cabinet's colours and the names of its win animations.
    for (const char* key : {"backgroundTint", "containerTint"}) {
        // Both keys share this check, and the field is picked by name afterwards. A third key
        // added to the list would land in m_containerTint unless that choice is extended.
        const auto color = ParseColor(read.Get<std::string>(key));
        Require(color.has_value(), fmt::format("\"{}\" is not a colour #rrggbb", key));
        (std::string_view(key) == "backgroundTint" ? machine.m_backgroundTint : machine.m_containerTint) = *color;
    }
    machine.m_animations = read.Get<std::vector<std::string>>("animations");
    return machine;
}

} // namespace

std::string_view ValueName(ReelValue value) {
    // A number that is no symbol, such as 0, gives index -1 and so an empty name.
    const int index = int(value) - 1;
    return index >= 0 && index < SYMBOL_COUNT ? VALUE_NAMES[index] : "";
}

std::int64_t ReelElementData::Reward(int count) const {
    // Only exact counts pay: 2 gives 0, and so does 6.
    return count == 3 ? m_reward3inRow : count == 4 ? m_reward4inRow : count == 5 ? m_reward5inRow : 0;
}

const ReelElementData& SlotMachineData::Element(int reel, int position) const {
    // Neither index is tested. Read has made each strip STRIP_LENGTH long and filled it with valid
    // symbol indices, so the caller only has to stay within the reels and the strip.
    return symbols[m_reelsData[reel].m_reelElements[position]];
}

int SlotMachineData::BonusReward(int count) const {
    // Unlike Reward, this has no upper end: 6 bonus symbols earn as much as 5.
    return count == 3 ? m_3xBonusReward : count == 4 ? m_4xBonusReward : count >= 5 ? m_5xBonusReward : 0;
}

MachineLoad ParseMachine(std::string_view text, std::string_view fileName) {
    // The last argument turns off the parser's exceptions, so malformed text comes back as a
    // discarded value and gets a message of its own.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return {.error = fmt::format("{}: it is not valid JSON", fileName)};
    try {
        return {.machine = Read(document)};
    } catch (const std::exception& failure) {
        return {.error = fmt::format("{}: {}", fileName, failure.what())};
    }
}

MachineLoad LoadMachine(std::string_view name) {
    const std::string path = fmt::format("data/slots/{}.json", name);
    const auto text = Device::ReadShipped(path);
    if (!text) return {.error = fmt::format("{}: the file is missing", path)};
    // The whole path goes along as the file name, so that a fault in the content points to the
    // file just as a missing file does.
    return ParseMachine(*text, path);
}

std::string_view ThemePrefix(std::string_view machineName) {
    const MachineKind* kind = MachineNamed(machineName);
    // The prefix comes from the MachineKind entry, not from the "prefix" key of the machine's
    // file, so no file is loaded for it. An unknown name gives an empty prefix.
    return kind ? kind->picturePrefix : "";
}

} // namespace Quorvel::Casino::Slots
