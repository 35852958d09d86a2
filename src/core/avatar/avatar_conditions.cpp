/*
 * Sorts avatar items into conditions and reads from tables indexed by condition what is drawn
 * behind what and what cannot be worn together. ConditionOf leads from an item to its condition,
 * and CONDITIONS_CATEGORIES leads back to the category. A new AvatarConditions has clashes but no
 * drawing rules, so SetConditionsFromCSV has to run before GetLayers can follow a table. GetLayers
 * reads the drawing rules and Clashes the other table, and RandomLook asks Clashes about the items
 * that it draws.
 */
#include "core/avatar/avatar_conditions.h"

#include "engine/base/console.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;

namespace {

// Cell 0 of a row holds the condition id and cell 1 is not read, so the rule against condition 5
// stands in cell 2 + 5 = 7.
constexpr int FIRST_RULE_COLUMN = 2;

bool Contains(std::span<const int> list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The whole cell has to be a number in range: "7" gives 7, while "", "7a", " 7" and "-1" give
// nothing.
std::optional<int> ConditionId(std::string_view cell) {
    int id = -1;
    const auto [end, error] = std::from_chars(cell.begin(), cell.end(), id);
    if (error != std::errc() || end != cell.end() || id < 0 || id >= TOTAL_CONDITIONS) return {};
    return id;
}

struct Rule {
    int layer = -1;
    bool clashes = false;
};

// A cell is a layer digit with an optional x for a clash: "1x" is behind and clashes, "0" is in
// front, "x" clashes without a drawing rule, and "-" says nothing. Other text, such as an empty
// cell or "-x", is logged and counts as no rule and no clash.
Rule ReadCell(std::string_view cell) {
    const bool clashes = cell.ends_with('x') || cell.ends_with('X');
    const std::string_view layer = cell.substr(0, cell.size() - clashes);
    if (layer == "0" || layer == "1") return {layer[0] - '0', clashes};
    if (layer == (clashes ? "" : "-")) return {-1, clashes};
    Console::Line("GetValueConditionFromList> error: {}", cell);
    Console::Line("GetValueCompatibilityFromList> error: {}", cell);
    return {};
}

} // namespace

// The default branches catch the empty item and items without a condition of their own, so a new
// catalogue item is a normal one until it is named here or in a NORMAL_2 list. An unknown category
// reads as the face.
int CharacterCustomizationDefs::ConditionOf(int menuCategoryId, int assetId) {
    switch (menuCategoryId) {
    case ID_MENU_CATEGORY_HAIRSTYLE:
        return Contains(ID_HAIRSTYLE_NORMAL_2_LIST, assetId) ? ID_CONDITIONS_HAIRSTYLE_NORMAL_2
                                                             : ID_CONDITIONS_HAIRSTYLE_NORMAL_1;
    case ID_MENU_CATEGORY_BEARD: return ID_CONDITIONS_BEARD;
    case ID_MENU_CATEGORY_EYEWEAR:
        switch (assetId) {
        case ID_EYEWEAR_BIG_GLASSES: return ID_CONDITIONS_EYEWEAR_BIG_GLASSES;
        case ID_EYEWEAR_PROTECTIVE_GLASSES: return ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES;
        case ID_EYEWEAR_CYBRAX_EYE: return ID_CONDITIONS_EYEWEAR_CYBRAX_EYE;
        case ID_EYEWEAR_PIRATE_TAPE: return ID_CONDITIONS_EYEWEAR_PIRATE_TAPE;
        default: return ID_CONDITIONS_EYEWEAR_NORMAL;
        }
    case ID_MENU_CATEGORY_CLOTHES:
        switch (assetId) {
        case ID_CLOTHES_HOODIE: return ID_CONDITIONS_CLOTHES_HOODIE;
        case ID_CLOTHES_HOODIE_2: return ID_CONDITIONS_CLOTHES_HOODIE_2;
        default: return ID_CONDITIONS_CLOTHES_NORMAL;
        }
    case ID_MENU_CATEGORY_HATS:
        switch (assetId) {
        case ID_HAT_VEIL: return ID_CONDITIONS_HAT_VEIL;
        case ID_HAT_STEELMOK_HELMET: return ID_CONDITIONS_HAT_STEELMOK_HELMET;
        case ID_HAT_HEADPHONES: return ID_CONDITIONS_HAT_HEADPHONES;
        case ID_HAT_WINTER: return ID_CONDITIONS_HAT_WINTER;
        case ID_HAT_QUORVEL: return ID_CONDITIONS_HAT_QUORVEL;
        default:
            return Contains(ID_HAT_NORMAL_2_LIST, assetId) ? ID_CONDITIONS_HAT_NORMAL_2 : ID_CONDITIONS_HAT_NORMAL_1;
        }
    case ID_MENU_CATEGORY_ACCESSORIES:
        switch (assetId) {
        case ID_ACCESSORIES_WAR_PAINT: return ID_CONDITIONS_ACCESSORIES_WAR_PAINT;
        case ID_ACCESSORIES_GRUSK_MASK: return ID_CONDITIONS_ACCESSORIES_GRUSK_MASK;
        case ID_ACCESSORIES_SCAR: return ID_CONDITIONS_ACCESSORIES_SCAR;
        case ID_ACCESSORIES_NECKERCHIEF: return ID_CONDITIONS_ACCESSORIES_NECKERCHIEF;
        case ID_ACCESSORIES_SWORD: return ID_CONDITIONS_ACCESSORIES_SWORD;
        default: return ID_CONDITIONS_ACCESSORIES_NORMAL;
        }
    default: return ID_CONDITIONS_FACE;
    }
}

bool CharacterCustomizationDefs::CompareConditionsIdWithAssetId(int conditionsId, int assetId) {
    constexpr std::array RECOGNISED{
        ID_CONDITIONS_HAIRSTYLE_NORMAL_1,
        ID_CONDITIONS_HAIRSTYLE_NORMAL_2,
        ID_CONDITIONS_EYEWEAR_BIG_GLASSES,
        ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES,
        ID_CONDITIONS_CLOTHES_HOODIE,
        ID_CONDITIONS_CLOTHES_HOODIE_2,
        ID_CONDITIONS_HAT_NORMAL_1,
        ID_CONDITIONS_HAT_NORMAL_2,
        ID_CONDITIONS_HAT_VEIL,
        ID_CONDITIONS_HAT_STEELMOK_HELMET,
        ID_CONDITIONS_HAT_WINTER,
        ID_CONDITIONS_HAT_QUORVEL,
        ID_CONDITIONS_ACCESSORIES_NORMAL,
        ID_CONDITIONS_ACCESSORIES_GRUSK_MASK,
    };
    // The order of the tests matters. ConditionOf classes an empty hat as a normal one, so items
    // below 1 are turned away first, and the search in RECOGNISED keeps an unknown id from being
    // used as an index.
    return assetId > 0 && Contains(RECOGNISED, conditionsId) &&
           ConditionOf(CONDITIONS_CATEGORIES[conditionsId], assetId) == conditionsId;
}

int CharacterCustomizationDefs::GetConditionsAvatarCategoryId(int menuCategoryId, int gender) {
    if (menuCategoryId == ID_MENU_CATEGORY_FACE)
        return gender == ID_GENDER_MALE     ? ID_AVATAR_CATEGORY_FACE_MALE
               : gender == ID_GENDER_FEMALE ? ID_AVATAR_CATEGORY_FACE_FEMALE
                                            : 0;
    const bool known = menuCategoryId > 0 && menuCategoryId < TOTAL_MENU_CATEGORIES;
    return known ? menuCategoryId - ID_MENU_CATEGORY_HAIRSTYLE + ID_AVATAR_CATEGORY_HAIRSTYLE : 0;
}

bool CharacterCustomizationDefs::IsHairstyleNormal(int assetId) {
    return assetId > 0 && !Contains(ID_HAIRSTYLE_NORMAL_2_LIST, assetId);
}
bool CharacterCustomizationDefs::IsHairstyleNormal2(int assetId) {
    return assetId > 0 && Contains(ID_HAIRSTYLE_NORMAL_2_LIST, assetId);
}
bool CharacterCustomizationDefs::IsHatNormal(int assetId) {
    return assetId > 0 && !Contains(ID_HAT_NORMAL_2_LIST, assetId) && !Contains(ID_HAT_OTHER_LIST, assetId);
}
bool CharacterCustomizationDefs::IsHatNormal2(int assetId) {
    return assetId > 0 && Contains(ID_HAT_NORMAL_2_LIST, assetId);
}
bool CharacterCustomizationDefs::IsAccessoriesNormal(int assetId) {
    return assetId > 0 && !Contains(ID_ACCESSORIES_OTHER_LIST, assetId);
}

// Narrower than ConditionOf: an empty item, a beard or plain clothes have a condition there but
// give −1 here.
int CharacterCustomizationDefs::ClashClassOf(int menuCategoryId, int assetId) {
    if (assetId < 1) return -1;
    switch (menuCategoryId) {
    case ID_MENU_CATEGORY_HAIRSTYLE:
        return IsHairstyleNormal(assetId) ? ID_CONDITIONS_HAIRSTYLE_NORMAL_1 : ID_CONDITIONS_HAIRSTYLE_NORMAL_2;
    case ID_MENU_CATEGORY_EYEWEAR:
        return assetId == ID_EYEWEAR_BIG_GLASSES          ? ID_CONDITIONS_EYEWEAR_BIG_GLASSES
               : assetId == ID_EYEWEAR_PROTECTIVE_GLASSES ? ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES
                                                          : -1;
    case ID_MENU_CATEGORY_CLOTHES: return assetId == ID_CLOTHES_HOODIE ? ID_CONDITIONS_CLOTHES_HOODIE : -1;
    case ID_MENU_CATEGORY_HATS:
        // The normal classes are tested first, so a hat with a condition of its own reaches the
        // switch only while ID_HAT_OTHER_LIST names it.
        if (IsHatNormal(assetId)) return ID_CONDITIONS_HAT_NORMAL_1;
        if (IsHatNormal2(assetId)) return ID_CONDITIONS_HAT_NORMAL_2;
        switch (assetId) {
        case ID_HAT_VEIL: return ID_CONDITIONS_HAT_VEIL;
        case ID_HAT_STEELMOK_HELMET: return ID_CONDITIONS_HAT_STEELMOK_HELMET;
        case ID_HAT_WINTER: return ID_CONDITIONS_HAT_WINTER;
        case ID_HAT_QUORVEL: return ID_CONDITIONS_HAT_QUORVEL;
        default: return -1;
        }
    case ID_MENU_CATEGORY_ACCESSORIES:
        return IsAccessoriesNormal(assetId)           ? ID_CONDITIONS_ACCESSORIES_NORMAL
               : assetId == ID_ACCESSORIES_GRUSK_MASK ? ID_CONDITIONS_ACCESSORIES_GRUSK_MASK
                                                      : -1;
    default: return -1;
    }
}

AvatarConditions::AvatarConditions() {
    // A zero would be a rule that puts the row's item in front, so the table cannot simply start
    // zeroed.
    for (auto& row : CONDITIONS) row.fill(-1);
    // The numbers are condition ids. Clashes reads just the row of the item being put on, so a
    // pair that must clash whichever comes second has to stand in both rows.
    NOT_COMPATIBLE[ID_CONDITIONS_HAIRSTYLE_NORMAL_1] = {10, 12, 13, 15, 17, 18};
    NOT_COMPATIBLE[ID_CONDITIONS_HAIRSTYLE_NORMAL_2] = {10, 12, 13, 15, 17, 18};
    NOT_COMPATIBLE[ID_CONDITIONS_EYEWEAR_BIG_GLASSES] = {15};
    NOT_COMPATIBLE[ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES] = {15};
    NOT_COMPATIBLE[ID_CONDITIONS_CLOTHES_HOODIE] = {1, 2, 12, 13, 14, 15, 17, 18};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_NORMAL_1] = {1, 2, 10};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_NORMAL_2] = {1, 2, 10};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_VEIL] = {10};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_STEELMOK_HELMET] = {1, 2, 5, 6, 10, 19, 21};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_WINTER] = {1, 2, 10};
    NOT_COMPATIBLE[ID_CONDITIONS_HAT_QUORVEL] = {1, 2, 10};
    NOT_COMPATIBLE[ID_CONDITIONS_ACCESSORIES_NORMAL] = {15};
    NOT_COMPATIBLE[ID_CONDITIONS_ACCESSORIES_GRUSK_MASK] = {15};
}

void AvatarConditions::SetConditionsFromCSV(const CsvRows& rows) {
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const std::vector<std::string>& cells = rows[line];
        // A row needs 2 + COUNT cells. A shorter one is passed over whole, so its condition keeps
        // the rules that it had.
        const std::optional<int> id = cells.size() >= FIRST_RULE_COLUMN + COUNT ? ConditionId(cells[0]) : std::nullopt;
        if (!id) continue;
        // Without this the row would add to the built-in clashes instead of replacing them. If an
        // id has two rows, the later one wins.
        NOT_COMPATIBLE[*id].clear();
        for (int other = 0; other < COUNT; ++other) {
            const Rule rule = ReadCell(cells[FIRST_RULE_COLUMN + other]);
            CONDITIONS[*id][other] = rule.layer;
            if (rule.clashes) NOT_COMPATIBLE[*id].push_back(other);
        }
    }
}

// Builds the order by insertion: a further category goes in at a place found from its rules
// against those already listed, which keep their order among themselves.
AvatarConditions::LayerOrder AvatarConditions::GetLayers(const AvatarLook& look,
                                                         const CategoryFlags& notCompatible) const {
    // The order in which the layers are placed. Where two rules contradict each other, the later one wins.
    constexpr LayerOrder PLACING{ID_MENU_CATEGORY_FACE,       ID_MENU_CATEGORY_BEARD,   ID_MENU_CATEGORY_HAIRSTYLE,
                                 ID_MENU_CATEGORY_EYEWEAR,    ID_MENU_CATEGORY_CLOTHES, ID_MENU_CATEGORY_HATS,
                                 ID_MENU_CATEGORY_ACCESSORIES};
    const auto conditionOf = [&](int category) {
        // A flagged beard keeps its own condition, unlike the other categories.
        const bool asFace = notCompatible[category] && category != ID_MENU_CATEGORY_BEARD;
        return asFace ? ID_CONDITIONS_FACE : ConditionOf(category, look[category].item);
    };

    // No rule is read between these two, so the beard is in front of the face whatever the table
    // says.
    std::vector<int> layers{PLACING[0], PLACING[1]};
    for (int next = 2; next < std::ssize(PLACING); ++next) {
        const auto& rules = CONDITIONS[conditionOf(PLACING[next])];
        auto place = std::ranges::find(layers, ID_MENU_CATEGORY_FACE);
        for (const int placed : std::span(PLACING).first(next)) {
            const auto other = std::ranges::find(layers, placed);
            // A 1 pulls the place back to the other item, while 0 and −1 both push it past that
            // item. With face and beard at 0 and 1, hair with a 1 against the face and no rule
            // against the beard goes to 0 and then to max(0, 2) = 2, in front of both.
            place = rules[conditionOf(placed)] == 1 ? std::min(place, other) : std::max(place, other + 1);
        }
        layers.insert(place, PLACING[next]);
    }
    LayerOrder order;
    std::ranges::copy(layers, order.begin());
    return order;
}

std::vector<int> AvatarConditions::Clashes(const AvatarLook& look, int category, int item) const {
    std::vector<int> clashing;
    if (!AvatarCatalogue::IsDrawn(category, item)) return clashing;
    for (const int condition : NOT_COMPATIBLE[ConditionOf(category, item)]) {
        const int other = CONDITIONS_CATEGORIES[condition];
        // The item worn in the same category is passed over, since the new one would take its
        // place.
        if (other != category && CompareConditionsIdWithAssetId(condition, look[other].item) &&
            !Contains(clashing, other))
            clashing.push_back(other);
    }
    return clashing;
}

AvatarLook AvatarConditions::RandomLook(Random& random) const {
    const bool bald = random.Range(0, 2) == 1;
    AvatarLook look;
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
        if (bald && category == ID_MENU_CATEGORY_HAIRSTYLE) continue;
        const int item = random.Range(0, AvatarCatalogue::ItemCount(category));
        // The categories after this one are still empty, so an item is tested against earlier ones
        // alone. A clashing item is dropped without a second draw, which leaves the part at its
        // default.
        if (!Clashes(look, category, item).empty()) continue;
        const int variants = AvatarCatalogue::VariantCount(category, item);
        look[category] = {item, variants > 1 ? random.Range(0, variants) : -1};
    }
    return look;
}

} // namespace Quorvel::Casino
