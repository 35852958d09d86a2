#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Quorvel::Casino {

class SaveKey;
struct TestRecords;

/// The names of the members that could not be taken as they were stored.
using MendedMembers = std::vector<std::string_view>;

/// A record with a field list: `std::vector<SavedField> Fields()`, or `Fields(SaveKey)` where the list reaches what
/// only the save files may write. It may also have `BeforeSave()` and `AfterLoad()`, which may take its fields as
/// read; see `PlayerData`.
template <class T>
concept SavedRecord = requires { &T::Fields; };

// The save files' own functions (core/saves/record_json.h), the only ones beside the tests' door that make a key.
template <SavedRecord T>
std::string SerializeGameData(T& record);
template <SavedRecord T>
std::optional<MendedMembers> DeserializeGameData(std::string_view json, T& record);
template <SavedRecord T>
void StartAfresh(T& record);

/// What opens the members that only the save files write: the general record's field list, through which they read
/// and write its balances, and `PlayerData::ReplaceWith` take one. Only the functions above make one, and the tests'
/// own door (`TestRecords`, in tests/support/balances.h, a header that no code of the game can include). It cannot be
/// made from braces, copied, derived from or cast from bytes, so code that tries does not compile.
class SaveKey final {
private:
    SaveKey() = default;
    SaveKey(const SaveKey&) {}

    template <SavedRecord T>
    friend std::string SerializeGameData(T& record);
    template <SavedRecord T>
    friend std::optional<MendedMembers> DeserializeGameData(std::string_view json, T& record);
    template <SavedRecord T>
    friend void StartAfresh(T& record);
    friend struct TestRecords;
};

/// One member of a record in its save file. A record that is saved has `std::vector<SavedField> Fields()`, which
/// lists them in file order and serves both reading and writing (or `Fields(SaveKey)`, see `SaveKey`):
///
///     return {SAVED(tutorial), SAVED(reelPositions).Within(0, 63)};
struct SavedField {
    using Values = std::variant<std::span<bool>, std::span<int>, std::span<std::int64_t>, std::span<float>,
                                std::span<double>, std::vector<int>*, std::vector<std::int64_t>*>;

    template <class T>
    SavedField(std::string_view name, T& value) : name(name), values(Span(&value, 1)), isArray(false) {}
    template <class T, std::size_t N>
    SavedField(std::string_view name, std::array<T, N>& array) : name(name), values(Span(array.data(), N)) {}
    /// A table of rows, written as one array, row after row.
    template <class T, std::size_t M, std::size_t N>
    SavedField(std::string_view name, std::array<std::array<T, M>, N>& table)
        : name(name), values(Span(table.front().data(), M * N)) {
        static_assert(sizeof(table) == sizeof(T) * M * N, "the rows must lie one after the other");
    }
    /// A list whose length is fixed at run time, given as a span of it: read and written as an array is.
    template <class T>
    SavedField(std::string_view name, std::span<T> elements)
        : name(name), values(Span(elements.data(), elements.size())) {}
    /// A list, whose length is the file's.
    template <class T>
    SavedField(std::string_view name, std::vector<T>& list) : name(name), values(&list) {}

    /// A stored number outside these bounds, both included, is left at its default.
    SavedField& Within(double low, double high) { return min = low, max = high, *this; }
    SavedField& AtLeast(double low) { return min = low, *this; }
    /// Something counted, with room left to count on.
    SavedField& Count() { return Within(0, MAX_COUNT); }
    /// An index into a table of that size, or −1 for none.
    SavedField& IdBelow(int count) { return Within(-1, count - 1); }
    /// An instant in ticks, 0 for none. The clock believes no time from 2076 on (see `TimeRequest`), so no date that
    /// the game set lies beyond a year after that; a later one is damaged.
    SavedField& Date() { return isDate = true, Within(0, LATEST_DATE); }
    /// What the stored value must be for the feature that uses it, where that hangs on other members: a number on the
    /// wheel of the table's kind, a level within its table, an amount within what its bet can bring. `fits(i)` reads
    /// element i of the member itself. It is asked once the whole file is read, and again after any member was put
    /// back to its default, so it may rest on any member; an element that does not fit takes its default.
    SavedField& Meaning(std::function<bool(std::size_t element)> fits) { return this->fits = std::move(fits), *this; }
    /// Sets `flag` when the file holds a value that the member takes, so that a member that is missing or unusable can
    /// be told from one stored at its default.
    SavedField& Taken(bool& flag) { return taken = &flag, *this; }

    static constexpr int MAX_COUNT = 1'000'000'000;
    /// 1 January 2077 in ticks.
    static constexpr double LATEST_DATE = 655'122'816'000'000'000;

    std::string_view name;
    Values values;
    bool isArray = true;
    bool isDate = false;
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    std::function<bool(std::size_t element)> fits;
    bool* taken = nullptr;

private:
    template <class T>
    static auto Span(T* first, std::size_t count) {
        if constexpr (std::is_enum_v<T>)
            return std::span(reinterpret_cast<std::underlying_type_t<T>*>(first), count);
        else
            return std::span(first, count);
    }
};

/// An array with the same value throughout.
template <std::size_t N, class T>
constexpr std::array<T, N> Filled(T value) {
    std::array<T, N> array;
    array.fill(value);
    return array;
}

} // namespace Quorvel::Casino

#define SAVED(member) ::Quorvel::Casino::SavedField(#member, member)
