#pragma once

#include "engine/base/color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Casino::Slots {

/// What a cell of a reel shows. There is no value 0.
enum class ReelValue { Pic1 = 1, Pic2, Pic3, Pic4, Pic5, Pic6, Pic7, Pic8, Pic9, Wild, Bonus, Jackpot };

inline constexpr int SYMBOL_COUNT = 12;
inline constexpr int REEL_COUNT = 5;
inline constexpr int ROW_COUNT = 3;
inline constexpr int STRIP_LENGTH = 33;

/// "Pic1" … "Jackpot": pictures and animations are found by these names.
std::string_view ValueName(ReelValue value);
inline bool IsOrdinary(ReelValue value) {
    return value >= ReelValue::Pic1 && value <= ReelValue::Pic9;
}

/// One symbol. Rewards are counted for each whole hundred chips of the bet.
struct ReelElementData {
    ReelValue m_value = ReelValue::Pic1;
    std::int64_t m_reward3inRow = 0;
    std::int64_t m_reward4inRow = 0;
    std::int64_t m_reward5inRow = 0;

    ReelValue Value() const { return m_value; }
    /// For a run of three to five.
    std::int64_t Reward(int count) const;
};

/// A strip: indexes into the machine's symbols, `STRIP_LENGTH` of them.
struct ReelData {
    std::vector<int> m_reelElements;
};

/// A cell is (reel, row), row 0 at the top.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

struct PaylineData {
    std::array<Cell, REEL_COUNT> Indices{};
};

struct SlotMachineData {
    /// "SLOT1": chooses the machine's pictures.
    std::string name;
    /// The first part of the symbols' animation names.
    std::string m_prefix;
    std::int64_t m_minBet = 0;
    std::int64_t m_maxBet = 0;
    std::int64_t m_minJackpot = 0;
    /// Nothing reads it: the jackpot has no upper bound.
    std::int64_t m_maxJackpot = 0;
    std::int64_t m_raisePerSecond = 0;
    /// One record for each value, `Pic1` first.
    std::array<ReelElementData, SYMBOL_COUNT> symbols{};
    std::array<ReelData, REEL_COUNT> m_reelsData{};
    std::vector<PaylineData> m_paylines;
    int m_3xBonusReward = 10;
    int m_4xBonusReward = 20;
    int m_5xBonusReward = 30;
    std::int64_t m_winPerPoint = 0;
    Color m_backgroundTint{};
    Color m_containerTint{};
    /// The skeletons that animate winning symbols.
    std::vector<std::string> m_animations;

    const ReelElementData& Element(int reel, int position) const;
    int BonusReward(int count) const;
};

/// A machine, or the reason why there is none, which names the file.
struct MachineLoad {
    std::optional<SlotMachineData> machine;
    std::string error;
};

/// Reads and checks a machine.
MachineLoad ParseMachine(std::string_view json, std::string_view fileName);
/// From "data/slots/<name>.json" among the shipped files.
MachineLoad LoadMachine(std::string_view name);

/// The picture prefix of the machine of that name ("SLOT1" gives "Sports_"); another name none.
std::string_view ThemePrefix(std::string_view machineName);

} // namespace Quorvel::Casino::Slots
