/*
 * Feeds one input of arbitrary bytes to a parser and checks what must hold afterwards, aborting
 * through Require at the first check that fails. The three saves share RoundTrip, which compares
 * records by their serialized text. The avatar conditions and the time answer are checked on the
 * results computed from them instead. QuietConsole is to be called before the first input, since
 * it turns a logged error into an abort as well.
 */
#include "fuzz/targets.h"

#include "core/avatar/avatar_conditions.h"
#include "core/avatar/read_csv.h"
#include "core/records/player_data.h"
#include "core/records/player_data_avatar.h"
#include "core/records/player_preferences.h"
#include "core/records/roulette_player_data.h"
#include "core/saves/record_json.h"
#include "core/time/ticks.h"
#include "core/time/time_request.h"
#include "engine/base/console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace Quorvel::Casino::Fuzz {
namespace {

// The explicit abort, unlike assert, also works in builds that define NDEBUG.
void Require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// What any record that a reader accepts must do: written out and read back, it is whole and the same. A text
/// that is refused leaves the record as it was.
template <SavedRecord T>
void RoundTrip(std::string_view input, const std::function<void(T&)>& use = {}) {
    T record;
    const std::string untouched = SerializeGameData(record);
    // Only the presence of the optional is tested: an input whose members had to be mended still
    // counts as accepted here, whereas the list must be empty for the text written below.
    if (!DeserializeGameData(input, record)) {
        Require(SerializeGameData(record) == untouched, "a refused file leaves the record alone");
        return;
    }
    // Runs before the record is written, so whatever it changes has to survive the round trip too.
    if (use) use(record);
    const std::string written = SerializeGameData(record);
    T reread;
    const std::optional<MendedMembers> mended = DeserializeGameData(written, reread);
    Require(mended.has_value(), "a written record can be read");
    Require(mended->empty(), "a written record holds nothing that needs mending");
    Require(SerializeGameData(reread) == written, "a written record reads back the same");
}

} // namespace

void PlayerSave(std::string_view input) {
    // At start the worn avatar is checked and copied into a preset, with the loaded numbers as indexes.
    RoundTrip<PlayerData>(input, [](PlayerData& data) {
        AvatarRecord::CheckWorn(data);
        PlayerDataAvatar avatar;
        AvatarRecord::StoreInPreset(data, avatar, avatar.presetSelectedId);
        const AvatarLook look = AvatarLook::FromRecord(data);
        look.StoreIn(data);
        Require(AvatarLook::FromRecord(data) == look, "the worn avatar is stored as it is read");
    });
}

void PreferencesSave(std::string_view input) {
    RoundTrip<PlayerPreferences>(input);
}

void RouletteSave(std::string_view input) {
    RoundTrip<RoulettePlayerData>(input);
}

void AvatarConditionsFile(std::string_view input) {
    AvatarConditions conditions;
    conditions.SetConditionsFromCSV(ReadCSV::Parse(input));
    // The seed comes from the input, so within a run the same bytes draw the same looks and items
    // again.
    Random random(std::hash<std::string_view>{}(input));
    for (int look = 0; look < 4; ++look) {
        const AvatarLook drawn = conditions.RandomLook(random);
        AvatarConditions::CategoryFlags notCompatible;
        for (bool& flag : notCompatible) flag = random.Range(0, 2) == 1;
        for (const auto& flags : {AvatarConditions::CategoryFlags{}, notCompatible}) {
            AvatarConditions::LayerOrder layers = conditions.GetLayers(drawn, flags);
            // Once sorted, an order that holds each category once reads 0, 1, 2 and so on. With
            // three categories, 2, 0, 1 would pass, while 2, 0, 2 sorts to 0, 2, 2 and fails at
            // index 1.
            std::ranges::sort(layers);
            for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
                Require(layers[category] == category, "every layer is drawn once");
        }
        for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
            const int item = random.Range(0, AvatarCatalogue::ItemCount(category));
            for (const int other : conditions.Clashes(drawn, category, item))
                Require(other >= 0 && other < AvatarCatalogue::CATEGORIES && other != category,
                        "a clash names another category");
        }
    }
}

void TimeAnswer(std::string_view input) {
    const std::optional<std::int64_t> milliseconds = TimeRequest::ReadAnswer(input);
    if (!milliseconds) return;
    Require(*milliseconds > 0, "an answer is after 1970");
    const std::int64_t ticks = Ticks::FromUnixMilliseconds(*milliseconds);
    const Ticks::Date date = Ticks::ToDate(ticks);
    Require(date.year >= 1969 && date.year <= 3939, "an answer is a date before the year 3939");
    // The date is compared in whole seconds, so the rest is cut off first: an answer of 1500
    // milliseconds has to come back as the ticks of 1000.
    Require(Ticks::FromDate(date) == ticks - ticks % Ticks::PER_SECOND, "the date of an answer is its instant");
}

void QuietConsole() {
    Console::SetSink([](Console::Level level, const std::string& text) {
        if (level != Console::Level::Error) return;
        std::fprintf(stderr, "error: %s\n", text.c_str());
        std::abort();
    });
}

} // namespace Quorvel::Casino::Fuzz
