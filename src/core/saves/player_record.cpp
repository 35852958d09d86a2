#include "core/records/player_data.h"
#include "core/saves/record_json.h"

namespace Quorvel::Casino {

// The general record's save-file functions: the only code of the game that makes a key, and so reads and writes the
// balances, which nothing but the wallet changes otherwise.

std::string SerializeGameData(PlayerData& record) {
    return RecordText::Write(record, [](PlayerData& of) { return of.Fields(SaveKey()); });
}

std::optional<MendedMembers> DeserializeGameData(std::string_view json, PlayerData& record) {
    // The general record cannot be assigned: a record read is put in its place whole.
    return RecordText::Read(
        json, record, [](PlayerData& of) { return of.Fields(SaveKey()); },
        [](PlayerData& into, PlayerData&& read) { into.ReplaceWith(std::move(read), SaveKey()); });
}

void StartAfresh(PlayerData& record) {
    record.ReplaceWith(PlayerData{}, SaveKey());
}

} // namespace Quorvel::Casino
