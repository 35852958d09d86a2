#include "core/saves/record_json.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Quorvel::Casino {
namespace {

constexpr std::size_t LONGEST_VALUE = 32;

char* Put(char* out, std::string_view text) {
    return static_cast<char*>(std::memcpy(out, text.data(), text.size())) + text.size();
}

template <class T>
char* PutValue(char* out, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Put(out, value ? "true" : "false");
    } else {
        // Nearly all of a roulette record is empty slots.
        if (value == 0 || !std::isfinite(value)) return Put(out, "0");
        if (value == -1) return Put(out, "-1");
        return std::to_chars(out, out + LONGEST_VALUE, value).ptr;
    }
}

template <class T>
void AppendValues(std::string& json, std::span<T> values) {
    char buffer[4096];
    char* out = buffer;
    for (const T *value = values.data(), *end = value + values.size(); value != end;) {
        out = PutValue(out, *value);
        if (++value != end) *out++ = ',';
        if (out + LONGEST_VALUE >= std::end(buffer)) {
            json.append(buffer, out);
            out = buffer;
        }
    }
    json.append(buffer, out);
}

template <class T>
void AppendValues(std::string& json, std::vector<T>* list) {
    AppendValues(json, std::span(*list));
}

} // namespace

std::string WriteFields(std::span<const SavedField> fields) {
    std::string json = "{";
    for (const SavedField& field : fields) {
        json.append(json.size() > 1 ? ",\"" : "\"").append(field.name).append(field.isArray ? "\":[" : "\":");
        std::visit([&json](auto values) { AppendValues(json, values); }, field.values);
        if (field.isArray) json += ']';
    }
    json += '}';
    return json;
}

} // namespace Quorvel::Casino
