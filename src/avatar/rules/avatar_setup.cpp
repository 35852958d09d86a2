/*
 * Holds the rules for a setup, which is an item and a variant for each tab, without touching any
 * screen object. Setups are read from and written to the player's record, built from a preset or
 * drawn at random. The clash rules serve both the list of colliding items and the random draw.
 * Much of the code converts between numberings: tabs, assets categories and avatar ids differ, and
 * faces form one list with the female ones first. The last functions keep the new-item flags and
 * search them.
 */
#include "avatar/rules/avatar_setup.h"

#include <algorithm>

namespace Quorvel::Casino::AvatarEditor {

using namespace CharacterCustomizationDefs;

namespace {

// Indexed by tab, so the order must match the tabs; reading, writing and SetupOf all rely on it.
constexpr std::array RECORD_PARTS{&PlayerData::Face,       &PlayerData::Hairstyle, &PlayerData::Beard,
                                  &PlayerData::Eyewear,    &PlayerData::Clothes,   &PlayerData::Hats,
                                  &PlayerData::Accessories};
constexpr int TABS = TOTAL_MENU_CATEGORIES;

/// The list length of a tab's category: 21 faces, or the items and the empty one.
int ListLength(int tab) {
    return tab == ID_MENU_CATEGORY_FACE ? TOTAL_FEMALE_FACES + TOTAL_MALE_FACES
                                        : int(TOTAL_COLORS[tab + ID_ASSETS_CATEGORY_HAIRSTYLE - 1].size());
}

// An item outside the list has 0 variants. Male faces have their own table, so the first male
// face, number TOTAL_FEMALE_FACES in the list, reads its entry 0.
int VariantCountOf(int tab, int item) {
    if (item < 0 || item >= ListLength(tab)) return 0;
    if (tab == ID_MENU_CATEGORY_FACE)
        return IsFemaleFace(item) ? TOTAL_COLORS_FACES_FEMALE[item]
                                  : TOTAL_COLORS_FACES_MALE[item - TOTAL_FEMALE_FACES];
    return TOTAL_COLORS[tab + ID_ASSETS_CATEGORY_HAIRSTYLE - 1][item];
}

/// Values by avatar id, as the randomizer's tests compare them.
using Values = std::array<int, TOTAL_AVATAR_CATEGORIES>;

/// 0 when the draw clashes with a value of another category, else the draw.
int Tested(const AvatarConditions& conditions, int tab, int draw, int gender, Values values) {
    const int condition = ClashClassOf(tab, draw);
    // An item without a clash class is never refused.
    if (condition < 0) return draw;
    const int own = GetConditionsAvatarCategoryId(tab, gender);
    // The draw replaces the old value of its own category before the comparisons; values is a
    // copy, so the caller's array is unchanged.
    values[own] = draw;
    for (const int other : conditions.NOT_COMPATIBLE[condition]) {
        const int category = GetConditionsAvatarCategoryId(CONDITIONS_CATEGORIES[other], gender);
        const int value = category > ID_AVATAR_CATEGORY_GENDER ? values[category] : 0;
        if (CompareConditionsIdWithAssetId(other, value)) return 0;
    }
    return draw;
}

} // namespace

Setup ReadSetup(const PlayerData& data) {
    Setup setup;
    for (int tab = 0; tab < TABS; ++tab) setup[tab] = data.*RECORD_PARTS[tab];
    return setup;
}

void WriteSetup(PlayerData& data, const Setup& setup) {
    for (int tab = 0; tab < TABS; ++tab) data.*RECORD_PARTS[tab] = setup[tab];
}

// The pointer leads into the record itself, so writing through it changes the player's data. It is
// null for a tab out of range.
std::array<int, 2>* SetupOf(PlayerData& data, int tab) {
    return tab >= 0 && tab < TABS ? &(data.*RECORD_PARTS[tab]) : nullptr;
}

int AssetsCategoryOf(int tab, int item, bool isMale) {
    if (tab == ID_MENU_CATEGORY_FACE) {
        // Item -1 means no particular face, and only then does isMale decide; otherwise the face
        // number tells the gender.
        if (item == -1) return isMale ? ID_ASSETS_CATEGORY_FACE_MALE : ID_ASSETS_CATEGORY_FACE_FEMALE;
        return IsFemaleFace(item) ? ID_ASSETS_CATEGORY_FACE_FEMALE : ID_ASSETS_CATEGORY_FACE_MALE;
    }
    return tab > 0 && tab < TABS ? tab + ID_ASSETS_CATEGORY_HAIRSTYLE - ID_MENU_CATEGORY_HAIRSTYLE : 0;
}

// Male faces are counted from 0 within their own category: face TOTAL_FEMALE_FACES + 2 gives
// column 2.
int AssetsColumnOf(int tab, int item) {
    return tab == ID_MENU_CATEGORY_FACE && !IsFemaleFace(item) ? item - TOTAL_FEMALE_FACES : item;
}

std::vector<CollidingAsset> CollidingAssets(const AvatarConditions& conditions, const Setup& worn, int tab, int item) {
    std::vector<CollidingAsset> rows;
    const int condition = ClashClassOf(tab, item);
    if (condition < 0) return rows;
    for (const int other : conditions.NOT_COMPATIBLE[condition]) {
        const int otherTab = CONDITIONS_CATEGORIES[other];
        if (otherTab == ID_MENU_CATEGORY_FACE || otherTab == ID_MENU_CATEGORY_BEARD) continue;
        const auto [wornItem, wornVariant] = worn[otherTab];
        // A rule counts only if the item worn in that tab belongs to the very class the rule
        // names.
        if (ClashClassOf(otherTab, wornItem) != other) continue;
        // The gender argument has no effect here, because faces were skipped above.
        const CollidingAsset row{AssetsCategoryOf(otherTab, wornItem, true), wornItem, wornVariant};
        if (std::ranges::find(rows, row) == rows.end()) rows.push_back(row);
    }
    return rows;
}

// Draws until the setup differs from the worn one in at least one item or variant. Whether hair is
// drawn is settled once, before the loop, so about half of the calls keep hairstyle 0 through
// every try.
Setup RandomSetup(Random& random, const AvatarConditions& conditions, const Setup& worn) {
    const bool hairFlag = random.Range(0, 2) == 0;
    Values carried{};
    for (;;) {
        Setup drawn;
        const int face = random.Range(0, TOTAL_FEMALE_FACES + TOTAL_MALE_FACES);
        const int gender = IsFemaleFace(face) ? ID_GENDER_FEMALE : ID_GENDER_MALE;
        Values values = carried;
        values[ID_AVATAR_CATEGORY_FACE_MALE] = gender == ID_GENDER_MALE ? face : 0;
        values[ID_AVATAR_CATEGORY_FACE_FEMALE] = gender == ID_GENDER_FEMALE ? face : 0;
        drawn[ID_MENU_CATEGORY_FACE][0] = face;
        for (int tab = ID_MENU_CATEGORY_HAIRSTYLE; tab < TABS; ++tab) {
            int draw = tab == ID_MENU_CATEGORY_HAIRSTYLE && !hairFlag ? 0 : random.Range(0, ListLength(tab));
            // Tabs are drawn in order and each is tested against values, so an earlier draw wins
            // and a later one that clashes becomes 0. The beard is taken untested.
            if (tab != ID_MENU_CATEGORY_BEARD) draw = Tested(conditions, tab, draw, gender, values);
            drawn[tab][0] = draw;
            values[GetConditionsAvatarCategoryId(tab, gender)] = draw;
        }
        for (int tab = 0; tab < TABS; ++tab) {
            const int count = VariantCountOf(tab, drawn[tab][0]);
            // With 3 variants the result is 0 to 2; with one or none it is -1, as there is nothing
            // to choose.
            drawn[tab][1] = count < 2 ? -1 : random.Range(0, count);
        }
        if (drawn != worn) return drawn;
        // The next try starts from the worn items instead of zeros, so its hairstyle, drawn first,
        // is tested against them.
        for (int tab = ID_MENU_CATEGORY_BEARD; tab < TABS; ++tab)
            carried[GetConditionsAvatarCategoryId(tab, gender)] = worn[tab][0];
    }
}

Setup PresetSetup(const PlayerDataAvatar& avatar, int preset) {
    const PlayerDataAvatar::Preset& items = avatar.avatar[preset];
    const PlayerDataAvatar::PresetColors& colors = avatar.avatarSelectedColors[preset];
    const bool male = items[ID_AVATAR_CATEGORY_GENDER] == ID_GENDER_MALE;
    Setup setup;
    // Presets store a male face counted from 0 among the males, so the female count is added to
    // get its place in the joint list.
    setup[ID_MENU_CATEGORY_FACE] = {male ? items[ID_AVATAR_CATEGORY_FACE_MALE] + TOTAL_FEMALE_FACES
                                         : items[ID_AVATAR_CATEGORY_FACE_FEMALE],
                                    colors[male ? ID_ASSETS_CATEGORY_FACE_MALE : ID_ASSETS_CATEGORY_FACE_FEMALE]};
    // Items are indexed by avatar id and colors by assets category, hence the two different
    // offsets.
    for (int tab = ID_MENU_CATEGORY_HAIRSTYLE; tab < TABS; ++tab)
        setup[tab] = {items[tab + ID_AVATAR_CATEGORY_HAIRSTYLE - 1], colors[tab + ID_ASSETS_CATEGORY_HAIRSTYLE - 1]};
    return setup;
}

std::vector<bool>& NewFlags(PlayerDataAvatar& avatar, int tab, bool isMale) {
    return avatar.MarkedNew(AssetsCategoryOf(tab, -1, isMale));
}

void MarkNewItem(PlayerDataAvatar& avatar, Random& random, int tab, int openTab, int centreIndex, bool isMale) {
    // Marks one more item of a tab as new, drawn among those not yet marked; the item at the carousel's centre in the
    // open tab is never drawn, as the player is looking at it.
    // 1. One more on the tab's badge. Once every item that can be marked has been, the count starts over, unmarked.
    if (tab < 0 || tab >= TABS) return;
    const int limit = ListLength(tab) - (tab == ID_MENU_CATEGORY_FACE ? 0 : 1);
    int& count = avatar.menuCategoryNotificationsCount[tab];
    // A list of 10 has a limit of 9: from a count of 0, eight calls mark one item each and the
    // ninth clears the flags and marks nothing. At the eighth, two items are still unmarked, so
    // one can be drawn even if the other is at the centre.
    if (++count >= limit) count = 0;
    // 2. Faces are marked across both genders: one of them is drawn while both have faces left to mark.
    if (tab == ID_MENU_CATEGORY_FACE) {
        std::vector<bool>& male = avatar.MarkedNew(ID_ASSETS_CATEGORY_FACE_MALE);
        std::vector<bool>& female = avatar.MarkedNew(ID_ASSETS_CATEGORY_FACE_FEMALE);
        if (count == 0) {
            std::fill(male.begin(), male.end(), false);
            std::fill(female.begin(), female.end(), false);
            return;
        }
        const auto marked = [](const std::vector<bool>& flags) { return int(std::ranges::count(flags, true)); };
        const int m = marked(male), f = marked(female);
        // With no face left to mark, the loop below would never end.
        if (m >= TOTAL_MALE_FACES && f >= TOTAL_FEMALE_FACES) return;
        for (;;) {
            const bool pickMale =
                m < TOTAL_MALE_FACES && f < TOTAL_FEMALE_FACES ? random.Range(0, 2) == 0 : m < TOTAL_MALE_FACES;
            std::vector<bool>& flags = pickMale ? male : female;
            const int face = random.Range(0, int(flags.size()));
            // A rejected face also redraws the gender, so the loop is not stuck with a gender
            // whose last unmarked face is at the centre.
            if (flags[face] || (openTab == tab && pickMale == isMale && face == centreIndex)) continue;
            flags[face] = true;
            return;
        }
    }
    // 3. Any other tab draws among its items of the shown gender but the first.
    std::vector<bool>& flags = NewFlags(avatar, tab, isMale);
    if (count == 0) {
        std::fill(flags.begin(), flags.end(), false);
        return;
    }
    for (;;) {
        // Starts at 1 because item 0 is the empty one.
        const int item = random.Range(1, int(flags.size()));
        if (flags[item] || (openTab == tab && item == centreIndex)) continue;
        flags[item] = true;
        return;
    }
}

// Looks from the item after actualId. With wrap it goes round in a circle; without, it goes up to
// the last item and then back down. For last 4, start 3 and a flag on 1, it visits 4, turns there,
// then passes 3 and 2 and returns 1.
int NextFlagged(int actualId, const std::vector<bool>& flags, int total, bool wrap) {
    const int last = std::min(total, int(flags.size())) - 1;
    if (last < 0 || std::ranges::find(flags, true) == flags.end()) return actualId;
    int id = std::clamp(actualId, 0, last);
    int direction = 1;
    // The limit covers the way up and back. It also ends the search when the only flags lie beyond
    // last, and actualId is returned.
    for (int steps = 0; steps <= 2 * (last + 1); ++steps) {
        if (wrap)
            id = id == last ? 0 : id + 1;
        else if (id + direction > last)
            direction = -1;
        else
            id = std::max(0, id + direction);
        if (flags[id]) return id;
    }
    return actualId;
}

} // namespace Quorvel::Casino::AvatarEditor
