#include "core/saves/record_json.h"

#include <algorithm>

namespace Quorvel::Casino {
namespace {

/// Gives whether any element had to take its default.
template <class T>
bool Mend(const SavedField& field, std::span<T> values, const SavedField& fresh) {
    bool mended = false;
    for (std::size_t element = 0; element < values.size(); ++element)
        if (!field.fits(element)) {
            values[element] = std::get<std::span<T>>(fresh.values)[element];
            mended = true;
        }
    return mended;
}

/// A list has no default of each element, so it goes back whole.
template <class T>
bool Mend(const SavedField& field, std::vector<T>* list, const SavedField& fresh) {
    for (std::size_t element = 0; element < list->size(); ++element)
        if (!field.fits(element)) return *list = *std::get<std::vector<T>*>(fresh.values), true;
    return false;
}

} // namespace

void KeepMeaning(std::span<const SavedField> fields, std::span<const SavedField> defaults, MendedMembers& mended) {
    // A member put back may make another one wrong, or right, so the round is played until nothing changes. Each
    // round only puts back defaults, which a fresh record means, so it ends; the bound only guards against a default
    // that the list refuses.
    bool changed = true;
    for (std::size_t round = 0; changed && round <= fields.size(); ++round) {
        changed = false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const SavedField& field = fields[i];
            if (!field.fits || !std::visit([&](auto values) { return Mend(field, values, defaults[i]); }, field.values))
                continue;
            changed = true;
            if (std::ranges::find(mended, field.name) == mended.end()) mended.push_back(field.name);
        }
    }
    const auto position = [fields](std::string_view name) {
        return std::ranges::find(fields, name, &SavedField::name) - fields.begin();
    };
    std::ranges::stable_sort(mended, {}, position);
    const auto [first, last] = std::ranges::unique(mended);
    mended.erase(first, last);
}

} // namespace Quorvel::Casino
