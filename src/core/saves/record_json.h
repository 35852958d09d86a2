#pragma once

#include "core/records/saved_field.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Quorvel::Casino {

/// One compact JSON object.
std::string WriteFields(std::span<const SavedField> fields);
/// Stores what is of the right type and within range and leaves the rest alone. Gives none, with the fields partly
/// overwritten, if the text is not a JSON object.
std::optional<MendedMembers> ReadFields(std::string_view json, std::span<const SavedField> fields);
/// Puts each element that its field's `Meaning` refuses back to the default that `defaults`, the same list of a fresh
/// record, holds, and adds the names to `mended`, which it leaves in the order of the fields.
void KeepMeaning(std::span<const SavedField> fields, std::span<const SavedField> defaults, MendedMembers& mended);

/// What the save files' functions do with a record, whose field list `fieldsOf(record)` gives and which
/// `putInPlace(record, other)` replaces; the templates below for the records whose list is open, and the general
/// record's own functions with its key.
namespace RecordText {

template <class T, class FieldsOf>
std::string Write(T& record, FieldsOf fieldsOf) {
    if constexpr (requires { record.BeforeSave(); }) record.BeforeSave();
    return WriteFields(fieldsOf(record));
}

template <class T, class FieldsOf, class PutInPlace>
std::optional<MendedMembers> Read(std::string_view json, T& record, FieldsOf fieldsOf, PutInPlace putInPlace) {
    T fresh;
    // What the record's meaning rests on beyond its own file, such as the total beside a pending spin.
    if constexpr (requires { fresh.KeepContext(record); }) fresh.KeepContext(record);
    std::optional<MendedMembers> mended = ReadFields(json, fieldsOf(fresh));
    if (!mended) return {};
    if constexpr (requires { fresh.AfterLoad(); })
        for (std::string_view name : fresh.AfterLoad()) mended->push_back(name);
    else if constexpr (requires(std::span<const SavedField> fields) { fresh.AfterLoad(fields); })
        for (std::string_view name : fresh.AfterLoad(fieldsOf(fresh))) mended->push_back(name);
    KeepMeaning(fieldsOf(fresh), fieldsOf(*std::make_unique<T>()), *mended);
    putInPlace(record, std::move(fresh));
    return mended;
}

} // namespace RecordText

template <OpenRecord T>
std::string SerializeGameData(T& record) {
    return RecordText::Write(record, [](T& of) { return of.Fields(); });
}

/// Replaces the record by the one in the text, with defaults for all that it lacks. If the text is not a JSON
/// object, gives none and leaves the record alone.
template <OpenRecord T>
std::optional<MendedMembers> DeserializeGameData(std::string_view json, T& record) {
    return RecordText::Read(
        json, record, [](T& of) { return of.Fields(); }, [](T& into, T&& read) { into = std::move(read); });
}

/// Puts a new player's record in place of this one, as a start that finds no save file does.
template <OpenRecord T>
void StartAfresh(T& record) {
    record = T{};
}

} // namespace Quorvel::Casino
