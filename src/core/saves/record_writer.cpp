/*
 * Turns a field list into the text of one JSON object without spaces, in the order of the list.
 * WriteFields adds the names and brackets, AppendValues the values with their commas, and
 * AppendValue a single one.
 */
#include "core/saves/record_json.h"

#include <charconv>
#include <cmath>

namespace Quorvel::Casino {
namespace {

template <class T>
void AppendValue(std::string& json, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        json += value ? "true" : "false";
    } else {
        char digits[32];
        // JSON has no infinity or NaN, so either is written as 0.
        json.append(digits, std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : 0).ptr);
    }
}

// Nearly all of a roulette record is runs of empty slots, so a run's text is doubled instead of written anew.
template <class T>
void AppendValues(std::string& json, std::span<T> values) {
    for (const T *value = values.data(), *end = value + values.size(); value != end;) {
        const T* runEnd = value + 1;
        while (runEnd != end && *runEnd == *value) ++runEnd;
        const std::size_t start = json.size();
        AppendValue(json, *value);
        json += ',';
        const std::size_t length = (json.size() - start) * (runEnd - value);
        // Five zeros need 10 characters: "0," grows to 4, then 8, and the last step copies only
        // the 2 still lacking.
        while (json.size() - start < length)
            json.append(json, start, std::min(json.size() - start, start + length - json.size()));
        value = runEnd;
    }
    // Each value brought a comma, so the last one goes; an empty span wrote none, and the pop
    // would take the bracket.
    if (!values.empty()) json.pop_back();
}

template <class T>
void AppendValues(std::string& json, std::vector<T>* list) {
    AppendValues(json, std::span(*list));
}

} // namespace

std::string WriteFields(std::span<const SavedField> fields) {
    std::string json = "{";
    for (const SavedField& field : fields) {
        // Only the first field finds nothing but the opening brace, so it alone gets no comma.
        json.append(json.size() > 1 ? ",\"" : "\"").append(field.name).append(field.isArray ? "\":[" : "\":");
        std::visit([&json](auto values) { AppendValues(json, values); }, field.values);
        if (field.isArray) json += ']';
    }
    json += '}';
    return json;
}

} // namespace Quorvel::Casino
