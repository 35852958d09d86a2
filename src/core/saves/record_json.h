#pragma once

#include "core/records/saved_field.h"

#include <memory>
#include <optional>
#include <string>

namespace Quorvel::Casino {

/// One compact JSON object.
std::string WriteFields(std::span<const SavedField> fields);
/// Stores what is of the right type and within range and leaves the rest alone. Gives none, with the fields partly
/// overwritten, if the text is not a JSON object.
std::optional<MendedMembers> ReadFields(std::string_view json, std::span<const SavedField> fields);
/// Puts each element that its field's `Meaning` refuses back to the default that `defaults`, the same list of a fresh
/// record, holds, and adds the names to `mended`, which it leaves in the order of the fields.
void KeepMeaning(std::span<const SavedField> fields, std::span<const SavedField> defaults, MendedMembers& mended);

template <SavedRecord T>
std::string SerializeGameData(T& record) {
    if constexpr (requires { record.BeforeSave(); }) record.BeforeSave();
    if constexpr (requires { record.Fields(); })
        return WriteFields(record.Fields());
    else
        return WriteFields(record.Fields(SaveKey()));
}

/// Replaces the record by the one in the text, with defaults for all that it lacks. If the text is not a JSON
/// object, gives none and leaves the record alone.
template <SavedRecord T>
std::optional<MendedMembers> DeserializeGameData(std::string_view json, T& record) {
    const auto fieldsOf = [](T& of) {
        if constexpr (requires { of.Fields(); })
            return of.Fields();
        else
            return of.Fields(SaveKey());
    };
    T fresh;
    // What the record's meaning rests on beyond its own file, such as the total beside a pending spin.
    if constexpr (requires { fresh.KeepContext(record); }) fresh.KeepContext(record);
    std::optional<MendedMembers> mended = ReadFields(json, fieldsOf(fresh));
    if (!mended) return {};
    if constexpr (requires { fresh.AfterLoad(); })
        for (std::string_view name : fresh.AfterLoad()) mended->push_back(name);
    KeepMeaning(fieldsOf(fresh), fieldsOf(*std::make_unique<T>()), *mended);
    // The general record cannot be assigned, as its balances change only through the wallet and this door.
    if constexpr (std::is_move_assignable_v<T>)
        record = std::move(fresh);
    else
        record.ReplaceWith(std::move(fresh), SaveKey());
    return mended;
}

/// Puts a new player's record in place of this one, balances included, as a start that finds no save file does.
template <SavedRecord T>
void StartAfresh(T& record) {
    if constexpr (std::is_move_assignable_v<T>)
        record = T{};
    else
        record.ReplaceWith(T{}, SaveKey());
}

} // namespace Quorvel::Casino
