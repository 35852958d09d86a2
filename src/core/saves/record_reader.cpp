/*
 * Reads the text of a JSON object into a record's fields in one pass. The parser calls FieldReader
 * for each event: a key picks the field, and each value goes through Take to the Store that suits
 * the field's kind, and on to Assign, which checks type and range. The depth and the element index
 * tell a field's own values from nested ones, which are skipped. A value that does not fit leaves
 * the field's name in `mended` and the reading goes on.
 */
#include "core/saves/record_json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Quorvel::Casino {
namespace {

/// No list that the game writes comes near this length.
constexpr std::size_t LONGEST_LIST = 100'000;

/// A JSON value; the empty one stands for anything that no field can hold.
using Scalar = std::variant<std::monostate, bool, std::int64_t, double>;

template <class T>
bool Assign(T& target, const Scalar& value, const SavedField& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (const bool* flag = std::get_if<bool>(&value)) return target = *flag, true;
    } else {
        const double min = std::max(field.min, double(std::numeric_limits<T>::lowest()));
        // The bounds are the narrower of the field's own and the type's, so the casts below stay
        // within what the type can hold.
        const double max = std::min(field.max, double(std::numeric_limits<T>::max()));
        if (const auto* whole = std::get_if<std::int64_t>(&value);
            whole && double(*whole) >= min && double(*whole) <= max)
            return target = T(*whole), true;
        if (const auto* real = std::get_if<double>(&value); real && *real >= min && *real <= max) {
            // A whole-number field takes 3.0 but not 3.5, and nothing from 2^53 up, where a double
            // no longer tells neighbouring whole numbers apart.
            const bool exact = *real == std::trunc(*real) && std::abs(*real) < 0x1p53;
            if (std::is_floating_point_v<T> || exact) return target = T(*real), true;
        }
    }
    return false;
}

template <class T>
bool Store(std::span<T> values, std::size_t index, const Scalar& value, const SavedField& field) {
    return index < values.size() && Assign(values[index], value, field);
}

template <class T>
bool Store(std::vector<T>* list, std::size_t index, const Scalar& value, const SavedField& field) {
    if (index >= LONGEST_LIST) return false;
    // Grows before the value is checked, so a refused element still takes its place and the later
    // ones keep their positions.
    list->resize(index + 1);
    return Assign(list->back(), value, field);
}

/// Ends an array of which the file held `count` elements, and tells whether that is its length.
template <class T>
bool Close(std::span<T> values, std::size_t count) {
    return count == values.size();
}

template <class T>
bool Close(std::vector<T>* list, std::size_t count) {
    // An empty array calls no Store, so this is what clears a list that had default elements.
    list->resize(std::min(count, LONGEST_LIST));
    return true;
}

/// Takes the parser's events straight into the fields, so that no depth of nesting costs anything.
class FieldReader : public nlohmann::json::json_sax_t {
public:
    explicit FieldReader(std::span<const SavedField> fields) : m_fields(fields) {}

    MendedMembers mended;

    bool null() override { return Take({}); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return Take(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A number above the signed range, such as 2^63, goes on as a double: a floating-point
        // field may take it, a whole-number field refuses it.
        return Take(std::in_range<std::int64_t>(value) ? Scalar(std::int64_t(value)) : Scalar(double(value)));
    }
    bool number_float(double value, const std::string&) override { return Take(value); }
    bool string(std::string&) override { return Take({}); }
    bool binary(binary_t&) override { return Take({}); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool start_object(std::size_t) override {
        if (m_depth > 0) Take({});
        return ++m_depth, true;
    }
    bool end_object() override { return --m_depth, true; }

    bool key(std::string& name) override {
        // Keys of nested objects must not replace `m_field`, which the array around them still
        // needs for its next elements and its end.
        if (m_depth > 1) return true;
        const auto found = std::ranges::find(m_fields, std::string_view(name), &SavedField::name);
        m_field = found == m_fields.end() ? nullptr : &*found;
        return true;
    }

    bool start_array(std::size_t) override {
        if (m_depth == 1 && m_field && m_field->isArray)
            m_index = 0;
        else if (!Take({}))
            return false;
        return ++m_depth, true;
    }
    bool end_array() override {
        // Only the end of the field's own array brings the depth back to 1 with an index set.
        if (--m_depth > 1 || !m_index) return true;
        if (!std::visit([this](auto values) { return Close(values, *m_index); }, m_field->values)) Mend();
        m_index.reset();
        return true;
    }

private:
    bool Take(const Scalar& value) {
        // No object is open yet, so the text is a bare value or an array, and false stops the
        // parser.
        if (m_depth == 0) return false;
        const bool isElement = m_depth == 2 && m_index;
        if (!m_field || (m_depth > 1 && !isElement)) return true;
        // The index moves on even if the value is then refused.
        const std::size_t index = isElement ? (*m_index)++ : 0;
        const auto store = [&](auto values) { return Store(values, index, value, *m_field); };
        // A single value for an array field, or a value that Store refuses, is noted by name.
        if (isElement != m_field->isArray || !std::visit(store, m_field->values))
            Mend();
        else if (m_field->taken && !isElement)
            *m_field->taken = true;
        return true;
    }

    void Mend() {
        if (std::ranges::find(mended, m_field->name) == mended.end()) mended.push_back(m_field->name);
    }

    std::span<const SavedField> m_fields;
    // Points into the caller's list, which must outlive the reader; null after a key that no field
    // has.
    const SavedField* m_field = nullptr;
    std::optional<std::size_t> m_index; // Of the next element, while inside the field's array.
    int m_depth = 0;
};

} // namespace

std::optional<MendedMembers> ReadFields(std::string_view json, std::span<const SavedField> fields) {
    FieldReader reader(fields);
    if (!nlohmann::json::sax_parse(json, &reader)) return {};
    return std::move(reader.mended);
}

} // namespace Quorvel::Casino
