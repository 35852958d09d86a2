/*
 * Holds the festival's tables of packs and prizes, and the rules that choose a volume, collect
 * points, tell which packs can be claimed and start a new festival. The changing state lives in
 * the `PlayerData` passed in and is altered in memory only, so saving is left to the caller.
 * `CheckFestival` settles the volume and whether the festival runs; the claim functions then read
 * the table of that saved volume. Times come in as ticks from the caller.
 */
#include "events/rules/festival.h"

#include "core/time/ticks.h"
#include "core/util/money.h"

#include <algorithm>

namespace Quorvel::Casino::EventRules {
namespace {

// A 64-bit value, so products such as 5000 * M, five billion, do not overflow as they would in a
// 32-bit int.
constexpr std::int64_t M = 1'000'000;

// The text is written by hand beside the limit, so the two must be changed together. The prizes
// keep their defaults until a volume builder fills them in.
FestivalPack Pack(std::int64_t limit, std::string_view text) {
    return {.limit = limit, .limitText = text};
}

FestivalVolume VolumeI() {
    // `packs` tells how many entries of `pack` are in use; those after them keep their defaults.
    FestivalVolume v{.name = "Vol. I", .days = 1, .packs = 3, .pack = {}};
    v.pack[0] = Pack(1 * M, "1M"), v.pack[1] = Pack(2 * M, "2M"), v.pack[2] = Pack(5 * M, "5M");
    constexpr std::array wheels{1, 1, 2}, tickets{1, 1, 2}, diamonds{0, 5, 10};
    for (int i = 0; i < 3; ++i)
        v.pack[i].wheels = wheels[i], v.pack[i].tickets = tickets[i], v.pack[i].diamonds = diamonds[i];
    return v;
}

FestivalVolume VolumeII() {
    FestivalVolume v{.name = "Vol. II", .days = 2, .packs = 4, .pack = {}};
    v.pack[0] = Pack(5 * M, "5M"), v.pack[1] = Pack(10 * M, "10M"), v.pack[2] = Pack(25 * M, "25M");
    v.pack[3] = Pack(50 * M, "50M");
    constexpr std::array wheels{2, 5, 8, 0}, tickets{2, 5, 0, 0}, diamonds{10, 0, 15, 50}, royal{0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        v.pack[i].wheels = wheels[i], v.pack[i].tickets = tickets[i], v.pack[i].diamonds = diamonds[i];
        v.pack[i].royalTickets = royal[i];
    }
    return v;
}

FestivalVolume VolumeIII() {
    FestivalVolume v{.name = "Vol. III", .days = 3, .packs = 4, .pack = {}};
    v.pack[0] = Pack(50 * M, "50M"), v.pack[1] = Pack(100 * M, "100M"), v.pack[2] = Pack(150 * M, "150M");
    v.pack[3] = Pack(250 * M, "250M");
    constexpr std::array wheels{7, 8, 0, 0}, tickets{7, 8, 0, 0}, diamonds{10, 10, 50, 80};
    constexpr std::array royalWheels{0, 0, 0, 2}, royalTickets{0, 0, 3, 0}, piggy{0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        v.pack[i].wheels = wheels[i], v.pack[i].tickets = tickets[i], v.pack[i].diamonds = diamonds[i];
        v.pack[i].royalWheels = royalWheels[i], v.pack[i].royalTickets = royalTickets[i];
        v.pack[i].piggyBanks = piggy[i];
    }
    return v;
}

FestivalVolume VolumeIV() {
    FestivalVolume v{.name = "Vol. IV", .days = 4, .packs = 5, .pack = {}};
    v.pack[0] = Pack(500 * M, "500M"), v.pack[1] = Pack(750 * M, "750M"), v.pack[2] = Pack(1000 * M, "1B");
    v.pack[3] = Pack(2500 * M, "2,5B"), v.pack[4] = Pack(5000 * M, "5B");
    constexpr std::array diamonds{80, 100, 120, 200, 0}, royalWheels{3, 0, 2, 5, 0}, royalTickets{0, 2, 0, 0, 0};
    constexpr std::array piggy{1, 1, 1, 1, 0}, vip{0, 0, 0, 0, 1};
    constexpr std::array<std::int64_t, 5> chips{0, 0, 25 * M, 50 * M, 200 * M};
    constexpr std::array<std::string_view, 5> chipsText{"", "", "25M", "50M", "200M"};
    for (int i = 0; i < 5; ++i) {
        FestivalPack& p = v.pack[i];
        p.diamonds = diamonds[i], p.royalWheels = royalWheels[i], p.royalTickets = royalTickets[i];
        p.piggyBanks = piggy[i], p.vipCards = vip[i], p.chips = chips[i], p.chipsText = chipsText[i];
        // True from the third pack on, the same packs that carry chips in the table above.
        p.twoOptions = i >= 2;
    }
    return v;
}

// Gives the row of the two layout tables below: 3 packs use row 0, 4 use row 1 and other counts
// row 2. The rows must stay in this order.
int PackCountIndex(int packs) {
    return packs == 3 ? 0 : packs == 4 ? 1 : 2;
}

bool AllFlagsSet(const PlayerData& data) {
    return std::ranges::all_of(data.millionairesFestivalClaimed, [](bool claimed) { return claimed; });
}

// Numbers the months in one unbroken run, so a later month compares greater across a year's end
// too: from December to January the year adds 12 and the month takes away 11, a step of one.
int MonthIndex(std::int64_t ticks) {
    const Ticks::Date date = Ticks::ToDate(ticks);
    return date.year * 12 + date.month;
}

/// A record of an earlier build knows only the festival's start, read in today's zone.
int FestivalMonth(const PlayerData& data) {
    return data.millionairesFestivalMonth > 0 ? data.millionairesFestivalMonth
                                              : MonthIndex(data.millionairesFestivalStartDate);
}

// The start and its month are written together, because `CheckFestival` measures the days from one
// and decides on a new festival by the other.
void StartFestival(PlayerData& data, std::int64_t now) {
    data.millionairesFestivalStartDate = now;
    data.millionairesFestivalMonth = MonthIndex(now);
}

} // namespace

// The order is part of the rules: the record stores an index into this array, and `ComputeVolume`
// searches it from the back, which needs the first limits to rise from volume to volume.
const std::array<FestivalVolume, FestivalDefs::TOTAL_GROUPS> FestivalDefs::VOLUMES{VolumeI(), VolumeII(), VolumeIII(),
                                                                                   VolumeIV()};
const std::array<std::array<float, FestivalDefs::MAX_PACKS>, 3> FestivalDefs::GIFTS_POS_X{
    {{-520, -20, 600}, {-520, -200, 160, 600}, {-520, -280, -20, 250, 600}}};
const std::array<std::array<float, FestivalDefs::MAX_PACKS>, 3> FestivalDefs::GIFTS_LIMIT_SIZE{
    {{148, 648, 1268}, {148, 468, 828, 1268}, {148, 388, 648, 918, 1268}}};

const FestivalVolume& Volume(int volume) {
    return FestivalDefs::VOLUMES[std::clamp(volume, 0, FestivalDefs::TOTAL_GROUPS - 1)];
}

int ComputeVolume(const PlayerData& data) {
    std::int64_t sum = 0, count = 0;
    // Totals of zero or less are left out of both the sum and the count, so unused entries do not
    // pull the average down. With none left, the average is 0 and the division is skipped.
    for (const std::int64_t total : data.highestTotal)
        if (total > 0) sum = Money::Add(sum, total), ++count;
    const std::int64_t average = count > 0 ? sum / count : 0;
    int volume = 0;
    // The highest volume whose first limit lies strictly below the average wins. An average of 60M
    // passes over 500M and stops at 50M, giving index 2; exactly 50M gives index 1. An average of
    // 1M or less matches nothing and keeps 0.
    for (int v = FestivalDefs::TOTAL_GROUPS - 1; v >= 0; --v)
        if (Volume(v).pack[0].limit < average) {
            volume = v;
            break;
        }
    // A payer at or above the threshold moves up one volume, but not past the last: index 2
    // becomes 3, and 3 stays 3.
    if (data.payer && data.amountOfPayments >= 50.0) volume = std::min(volume + 1, FestivalDefs::TOTAL_GROUPS - 1);
    return volume;
}

bool SetVolume(PlayerData& data) {
    const int volume = ComputeVolume(data);
    if (volume == data.millionairesFestivalVol) return false;
    data.millionairesFestivalVol = volume;
    return true;
}

// Clamped because the result is used as an index, and the record could hold a number outside the
// table.
int SavedVolume(const PlayerData& data) {
    return std::clamp(data.millionairesFestivalVol, 0, FestivalDefs::TOTAL_GROUPS - 1);
}

std::int64_t FestivalPoints(const PlayerData& data) {
    return std::max<std::int64_t>(data.millionairesFestivalCollectedPoints, 0);
}

bool IsPackClaimable(const PlayerData& data, int pack) {
    const FestivalVolume& volume = Volume(SavedVolume(data));
    // The range tests come first, so that neither array is read with a bad index. Reaching the
    // limit exactly is enough.
    return pack >= 0 && pack < volume.packs && !data.millionairesFestivalClaimed[pack] &&
           FestivalPoints(data) >= volume.pack[pack].limit;
}

std::optional<int> FirstClaimablePack(const PlayerData& data) {
    // Goes over all the slots whatever the volume, as `IsPackClaimable` refuses those beyond its
    // packs. The lowest claimable pack is returned.
    for (int pack = 0; pack < FestivalDefs::MAX_PACKS; ++pack)
        if (IsPackClaimable(data, pack)) return pack;
    return std::nullopt;
}

int ClaimablePacks(const PlayerData& data) {
    int count = 0;
    for (int pack = 0; pack < FestivalDefs::MAX_PACKS; ++pack) count += IsPackClaimable(data, pack);
    return count;
}

float FestivalProgressWidth(int volumeId, std::int64_t points) {
    const FestivalVolume& volume = Volume(volumeId);
    const int m = volume.packs;
    const auto& width = FestivalDefs::GIFTS_LIMIT_SIZE[PackCountIndex(m)];
    const std::int64_t last = volume.pack[m - 1].limit, e = last / 5;
    const float min = FestivalDefs::LIMIT_SIZE_MIN, max = FestivalDefs::LIMIT_SIZE_MAX;
    if (points > last + e) return max;
    if (points <= 0) return 0;
    if (last < points)
        return std::clamp(width[m - 1] + (max - width[m - 1]) / float(e) * float(points - last), width[m - 1], max);
    // The search cannot run past the packs: points above the last limit have already returned.
    int i = 0;
    while (points > volume.pack[i].limit) ++i;
    // Each stretch between two gifts is filled in proportion. In Vol. I, 1.5M points lie halfway
    // from 1M to 2M, so the width is halfway from 148 to 648, which is 398. The first stretch
    // starts at the minimum width, not at 0.
    const float lower = i == 0 ? min : width[i - 1];
    const float upper = i < m - 1 ? width[i] : max;
    const std::int64_t base = i == 0 ? 0 : volume.pack[i - 1].limit;
    return std::clamp(lower + (width[i] - lower) / float(volume.pack[i].limit - base) * float(points - base), lower,
                      upper);
}

FestivalState CheckFestival(PlayerData& data, std::int64_t now) {
    // 1. The volume of the festival that the player's recent highest totals give, and whether it runs: it ends when its
    // days are over
    //    or every pack has been claimed.
    if (data.millionairesFestivalStartDate <= 0) StartFestival(data, now);
    // At most two passes: only the first may start a new festival and continue, so the second
    // returns.
    for (int attempt = 0;; ++attempt) {
        // Must come before the volume is read, since both the length in days and the number of
        // packs depend on it.
        SetVolume(data);
        const FestivalVolume& volume = Volume(SavedVolume(data));
        const std::int64_t left = data.millionairesFestivalStartDate + volume.days * Ticks::PER_DAY - now;
        bool open = false;
        for (int pack = 0; pack < volume.packs; ++pack) open |= !data.millionairesFestivalClaimed[pack];
        // With exactly no time left the festival still counts as running. One of two days that
        // began a day and a half ago has half a day left, a countdown of 43,200 seconds.
        const bool ended = left < 0 || !open;
        // 2. An ended festival from an earlier month gives way to a new one that starts now, once.
        if (ended && attempt == 0 && MonthIndex(now) > FestivalMonth(data)) {
            StartFestival(data, now);
            data.millionairesFestivalCollectedPoints = 0;
            data.millionairesFestivalClaimed = {};
            // Set to false so that the second pass sees the new festival as one that opens.
            data.millionairesFestivalActive = false;
            continue;
        }
        // 3. A festival that opens starts with every pack unclaimed.
        FestivalState state{.active = !ended, .countdown = ended ? 0 : double(left) / Ticks::PER_SECOND};
        if (state.active != data.millionairesFestivalActive) {
            data.millionairesFestivalActive = state.active;
            if (state.active) data.millionairesFestivalClaimed = {};
        }
        return state;
    }
}

bool BoundFestivalMonth(PlayerData& data, std::int64_t now) {
    // Every zone lies at most a day and two hours east of this one.
    const int latest = MonthIndex(now + Ticks::ZONES_APART);
    // Only ever lowers the month. One left too far ahead would hold back the next festival, as
    // `CheckFestival` starts it only when the current month is greater than the recorded one.
    if (data.millionairesFestivalMonth <= latest) return false;
    data.millionairesFestivalMonth = latest;
    return true;
}

void AddFestivalPoints(PlayerData& data, std::int64_t value) {
    data.millionairesFestivalCollectedPoints = Money::Add(data.millionairesFestivalCollectedPoints, value);
}

// `pack` must be a valid index, such as one from `FirstClaimablePack`. This only records the
// claim; granting the prizes is up to the caller.
void MarkPackClaimed(PlayerData& data, int pack) {
    data.millionairesFestivalClaimed[pack] = true;
    if (AllFlagsSet(data)) data.millionairesFestivalActive = false;
}

} // namespace Quorvel::Casino::EventRules
