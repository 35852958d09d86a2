/*
 * Works out the editor's rules without touching the scene: how category ids map to each other,
 * which items clash, how the item and colour strips wrap, how a random look is drawn and which
 * items get a new-item badge. Most functions answer from their arguments and the constant tables;
 * AddBadge changes the record it is given, and random draws come from the generator passed in.
 * Three numberings meet here: menu categories, assets categories and avatar slots.
 * AssetsCategoryOf and SlotOf convert between them, and return -1 for a category or gender they do
 * not know.
 */
#include "avatar_legacy/rules/legacy_rules.h"

#include "engine/base/console.h"

#include <algorithm>

namespace Quorvel::Casino::Legacy::Rules {

using namespace CharacterCustomizationDefs;

namespace {

template <class List>
bool Contains(const List& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The items of a category, the empty one not counted.
int ItemTotal(int menuCategoryId, int gender) {
    switch (menuCategoryId) {
    case ID_MENU_CATEGORY_FACE:
        // Only the face depends on gender; an unknown one has 0 items, which AssetsCount reports
        // through its last value.
        return gender == ID_GENDER_MALE ? TOTAL_MALE_FACES : gender == ID_GENDER_FEMALE ? TOTAL_FEMALE_FACES : 0;
    case ID_MENU_CATEGORY_HAIRSTYLE: return TOTAL_HAIRSTYLES;
    case ID_MENU_CATEGORY_BEARD: return TOTAL_BEARDS;
    case ID_MENU_CATEGORY_EYEWEAR: return TOTAL_EYEWEARS;
    case ID_MENU_CATEGORY_CLOTHES: return TOTAL_CLOTHES;
    case ID_MENU_CATEGORY_HATS: return TOTAL_HATS;
    case ID_MENU_CATEGORY_ACCESSORIES: return TOTAL_ACCESSORIES;
    default: return 0;
    }
}

} // namespace

int AssetsCategoryOf(int menuCategoryId, int gender) {
    if (menuCategoryId == ID_MENU_CATEGORY_FACE)
        return gender == ID_GENDER_MALE     ? ID_ASSETS_CATEGORY_FACE_MALE
               : gender == ID_GENDER_FEMALE ? ID_ASSETS_CATEGORY_FACE_FEMALE
                                            : -1;
    // The face takes two assets ids, one for each gender, so the later categories move up by one:
    // menu category 3 is assets category 4.
    return menuCategoryId > 0 && menuCategoryId < TOTAL_MENU_CATEGORIES ? menuCategoryId + 1 : -1;
}

int SlotOf(int menuCategoryId, int gender) {
    const int assets = AssetsCategoryOf(menuCategoryId, gender);
    // Avatar slots lie one above the assets ids: menu category 3 gives assets category 4 and slot
    // 5. The -1 is passed on as it is, since adding one would make it a valid index.
    return assets < 0 ? -1 : assets + 1;
}

int EntriesOf(int assetsCategoryId) {
    if (assetsCategoryId < 0 || assetsCategoryId >= TOTAL_ASSETS_CATEGORIES) return 0;
    return int(TOTAL_COLORS[assetsCategoryId].size());
}

int VariantCountOf(int assetsCategoryId, int item) {
    if (assetsCategoryId < 0 || assetsCategoryId >= TOTAL_ASSETS_CATEGORIES) return 0;
    const std::span<const int> counts = TOTAL_COLORS[assetsCategoryId];
    // Anything out of range has 0 variants, so the -1 of AssetsCategoryOf can be passed straight
    // in.
    return item >= 0 && item < std::ssize(counts) ? counts[item] : 0;
}

int TotalAssetsCount(int menuCategoryId, int gender) {
    return EntriesOf(AssetsCategoryOf(menuCategoryId, gender));
}

Counter AssetsCount(int menuCategoryId, int gender, int nearestAssetId) {
    const int total = ItemTotal(menuCategoryId, gender);
    // From the hairstyle on, the empty choice counts as an entry too. With 20 items and item 4
    // nearest, a hairstyle gives 5 of 21 and a face 5 of 20.
    const bool items = menuCategoryId >= ID_MENU_CATEGORY_HAIRSTYLE;
    if (total == 0) return {nearestAssetId + 1, items ? 1 : 0, true};
    return {nearestAssetId + 1, items ? total + 1 : total, false};
}

// Only the sign of the change counts, and the step is always one. With 5 entries, going up from 4
// gives 0 and going down from 0 gives 4. Without entries, or with a change of 0, the value comes
// back as it was.
int StepItem(int menuCategoryId, int gender, int value, int change) {
    const int entries = TotalAssetsCount(menuCategoryId, gender);
    if (entries == 0 || change == 0) return value;
    const int last = entries - 1;
    if (change < 0) return value - 1 < 0 ? last : value - 1;
    return value + 1 > last ? 0 : value + 1;
}

// Turns a negative class into an empty result, because callers use the class as an index into
// NOT_COMPATIBLE.
std::optional<int> StartCondition(int menuCategoryId, int item) {
    const int condition = ClashClassOf(menuCategoryId, item);
    if (condition < 0) return {};
    return condition;
}

std::vector<CollisionRow> CollidingRows(const AvatarConditions& conditions, const Avatar& avatar,
                                        const AssetColors& colors, int menuCategoryId, int item) {
    // Only these classes make a row; within a category they exclude each other.
    constexpr std::array ROW_CONDITIONS{ID_CONDITIONS_HAIRSTYLE_NORMAL_1,    ID_CONDITIONS_HAIRSTYLE_NORMAL_2,
                                        ID_CONDITIONS_EYEWEAR_BIG_GLASSES,   ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES,
                                        ID_CONDITIONS_CLOTHES_HOODIE,        ID_CONDITIONS_HAT_NORMAL_1,
                                        ID_CONDITIONS_HAT_NORMAL_2,          ID_CONDITIONS_HAT_VEIL,
                                        ID_CONDITIONS_HAT_STEELMOK_HELMET,   ID_CONDITIONS_HAT_WINTER,
                                        ID_CONDITIONS_HAT_QUORVEL,           ID_CONDITIONS_ACCESSORIES_NORMAL,
                                        ID_CONDITIONS_ACCESSORIES_GRUSK_MASK};
    std::vector<CollisionRow> rows;
    // Only the open category's item is tested. Two other worn items that clash with each other
    // make no row here.
    const std::optional<int> condition = StartCondition(menuCategoryId, item);
    if (!condition) return rows;
    for (const int other : conditions.NOT_COMPATIBLE[*condition]) {
        if (other < 0 || other >= TOTAL_CONDITIONS || !Contains(ROW_CONDITIONS, other)) continue;
        const int menu = CONDITIONS_CATEGORIES[other];
        // Menu categories and avatar slots run in step from the hairstyle on, so the distance from
        // the hairstyle is the same in both. The classes allowed above all belong to such
        // categories.
        const int worn = avatar[menu + ID_AVATAR_CATEGORY_HAIRSTYLE - ID_MENU_CATEGORY_HAIRSTYLE];
        if (!CompareConditionsIdWithAssetId(other, worn)) continue;
        const int assets = menu + 1;
        // One row for each category, even if the table names a partner twice. ClashWarning uses
        // the row number as an index into an array of seven, so the list must stay short.
        if (std::ranges::any_of(rows, [&](const CollisionRow& row) { return row.category == assets; })) continue;
        rows.push_back({assets, worn, colors[assets]});
    }
    return rows;
}

AvatarConditions::LayerOrder LayerOrder(const AvatarConditions& conditions, const MenuValues& items,
                                        const AvatarConditions::CategoryFlags& notCompatible) {
    AvatarLook look;
    // The layer order is worked out from the hairstyle onwards; the face entry of the look keeps
    // its default.
    for (int category = ID_MENU_CATEGORY_HAIRSTYLE; category < TOTAL_MENU_CATEGORIES; ++category)
        look[category].item = items[category];
    return conditions.GetLayers(look, notCompatible);
}

// Spreads the entries over both ends of the scrolling row. For 9 scrolling items and a count of 5,
// left is 2, right is 3, the limits are 2 and 7, and the positions begin 0, 1, 2, 7, 8, with -1
// for the other four. The row must have at least as many items as the clamped count, or the writes
// would run past the positions.
Ring LayOutRing(int scrollingItems, int entries) {
    Ring ring;
    ring.count = std::clamp(entries, MIN_ASSETS_ITEMS_COUNT, MAX_ASSETS_ITEMS_COUNT);
    ring.left = ring.count / 2;
    ring.right = ring.count - ring.left;
    ring.limits = {ring.right - 1, scrollingItems - ring.left};
    ring.positions.assign(scrollingItems, -1);
    for (int k = 0; k < ring.right; ++k) ring.positions[k] = k;
    for (int k = 0; k < ring.left; ++k) ring.positions[ring.right + k] = scrollingItems - ring.left + k;
    return ring;
}

int FlingClass(float shiftX, float spacing) {
    // With a spacing of 100, a shift of 20 gives 0, 30 gives 1 and 40 gives 2. A negative shift
    // gives 0, so the caller passes a distance and not a direction.
    if (shiftX <= 0.25f * spacing) return 0;
    return shiftX < 0.33f * spacing ? 1 : 2;
}

// Counts the steps from one entry to another in both directions round the ring. From 1 to 4 with 5
// entries it is 3 steps to the right and 2 to the left.
std::pair<int, int> RingDistances(int from, int to, int count) {
    const auto walk = [&](int step, const char* name) {
        int at = from;
        // A target outside the ring is never met, so the walk gives up after 1000 steps, logs it
        // and returns 1000.
        for (int steps = 0; steps < 1000; ++steps) {
            if (at == to) return steps;
            // Adding the count first keeps the remainder from going negative: from 0 to the left
            // with 5 entries is (0 - 1 + 5) % 5 = 4.
            at = (at + step + count) % count;
        }
        Console::Line("ERROR {}> {}: 1000, pomId: {}, currentAssetsCount: {} (currentId: {})", step > 0 ? 1 : 2, name,
                      at, count, from);
        return 1000;
    };
    // An empty ring would make the remainder divide by zero.
    if (count <= 0) return {0, 0};
    return {walk(1, "distanceRight"), walk(-1, "distanceLeft")};
}

ColorRing::ColorRing(int variants) {
    // The index is the chip and the value its place. Each chip starts at its own number, so a turn
    // back is refused until there has been one forward.
    for (int chip = 0; chip < variants; ++chip) positions.push_back(chip);
}

bool ColorRing::Turn(int change) {
    if (positions.empty() || change == 0) return false;
    if (change > 0) {
        // The turn ends when the last chip stands at the end of the window. Until then each chip
        // takes the place of the one before it: 0 1 2 3 4 5 becomes 5 0 1 2 3 4, so chip 1 moves
        // to place 0 and chip 0 goes round to place 5.
        if (positions.back() == WINDOW_END) return false;
        std::ranges::rotate(positions, positions.end() - 1);
    } else {
        // The way back is the exact reverse, and stops when chip 0 is at place 0 again.
        if (positions.front() == 0) return false;
        std::ranges::rotate(positions, positions.begin() + 1);
    }
    return true;
}

RandomLook Randomize(Random& random, const AvatarConditions& conditions, const Avatar& shown,
                     const MenuValues& shownColors) {
    // 1. Half of all random looks are bald, decided once for every draw below.
    const int bald = random.Range(0, 2);
    RandomLook look{{}, shownColors};
    // A tested item is left off when a clashing partner is already in the draw; the categories not yet drawn in this
    // pass still hold what the pass before left there.
    const auto test = [&](int condition) {
        for (const int other : conditions.NOT_COMPATIBLE[condition]) {
            if (other < 0 || other >= TOTAL_CONDITIONS) continue;
            const int slot = GetConditionsAvatarCategoryId(CONDITIONS_CATEGORIES[other], look.avatar[0]);
            if (CompareConditionsIdWithAssetId(other, look.avatar[slot])) return true;
        }
        return false;
    };
    const auto drawTested = [&](int slot, int items, auto condition) {
        // The upper bound of Range is excluded, so this draws 0 to items, where 0 is the empty
        // item.
        const int item = random.Range(0, items + 1);
        look.avatar[slot] = item;
        // The test reads the look being built, so the order of the draws decides which of two
        // clashing items stays: the earlier one.
        if (const std::optional<int> tested = condition(item); tested && test(*tested)) look.avatar[slot] = 0;
    };
    // 2. Draw a whole look, category by category in the order of the clash rules: gender and face, hair, beard, then
    //    the items that can clash, each left off when it would.
    for (;;) {
        look.avatar[ID_AVATAR_CATEGORY_GENDER] = random.Range(0, TOTAL_GENDERS);
        const bool male = look.avatar[ID_AVATAR_CATEGORY_GENDER] == ID_GENDER_MALE;
        // Only the drawn gender's face is set; the slot of the other one is left alone.
        if (male)
            look.avatar[ID_AVATAR_CATEGORY_FACE_MALE] = random.Range(0, TOTAL_MALE_FACES);
        else
            look.avatar[ID_AVATAR_CATEGORY_FACE_FEMALE] = random.Range(0, TOTAL_FEMALE_FACES);
        if (bald == 1)
            look.avatar[ID_AVATAR_CATEGORY_HAIRSTYLE] = 0;
        else
            drawTested(ID_AVATAR_CATEGORY_HAIRSTYLE, TOTAL_HAIRSTYLES, [](int item) -> std::optional<int> {
                if (IsHairstyleNormal(item)) return ID_CONDITIONS_HAIRSTYLE_NORMAL_1;
                if (IsHairstyleNormal2(item)) return ID_CONDITIONS_HAIRSTYLE_NORMAL_2;
                return {};
            });
        // The beard is the one drawn item here that is not tested.
        look.avatar[ID_AVATAR_CATEGORY_BEARD] = random.Range(0, TOTAL_BEARDS + 1);
        drawTested(ID_AVATAR_CATEGORY_EYEWEAR, TOTAL_EYEWEARS,
                   [](int item) { return StartCondition(ID_MENU_CATEGORY_EYEWEAR, item); });
        drawTested(ID_AVATAR_CATEGORY_CLOTHES, TOTAL_CLOTHES,
                   [](int item) { return StartCondition(ID_MENU_CATEGORY_CLOTHES, item); });
        drawTested(ID_AVATAR_CATEGORY_HAT, TOTAL_HATS,
                   [](int item) { return StartCondition(ID_MENU_CATEGORY_HATS, item); });
        drawTested(ID_AVATAR_CATEGORY_ACCESSORIES, TOTAL_ACCESSORIES,
                   [](int item) { return StartCondition(ID_MENU_CATEGORY_ACCESSORIES, item); });

        // 3. A colour for each item that comes in more than one. A look the same as the one shown is drawn again, so
        // that
        //    the button always changes something.
        const int gender = look.avatar[ID_AVATAR_CATEGORY_GENDER];
        // Colours come after all the items, as the number of variants depends on the item finally
        // kept. With one variant or none the colour is 0.
        for (int menu = 0; menu < TOTAL_MENU_CATEGORIES; ++menu) {
            const int slot = SlotOf(menu, gender);
            const int variants = VariantCountOf(AssetsCategoryOf(menu, gender), look.avatar[slot]);
            look.colors[menu] = variants > 1 ? random.Range(0, variants) : 0;
        }
        if (look.avatar != shown || look.colors != shownColors) return look;
    }
}

// Points into the record itself, so writing through it changes the record. It is null for an
// unknown category, or for a face without a known gender; AddBadge checks the category and treats
// faces apart before it dereferences the result.
std::vector<bool>* BadgesOf(PlayerDataAvatar& record, int menuCategoryId, int gender) {
    const int assets = AssetsCategoryOf(menuCategoryId, gender);
    return assets < 0 ? nullptr : &record.MarkedNew(assets);
}

std::optional<int> NextBadged(const std::vector<bool>& flags, int start, int last) {
    if (last < 0 || std::ranges::none_of(flags, std::identity{})) return {};
    int at = start;
    // Starts at the entry after the given one and goes round once, so a start that holds the only
    // badge is found again. With badges on 2 and 4 and a last of 4, a start of 2 gives 4 and a
    // start of 4 gives 2.
    for (int steps = 0; steps <= last + 1; ++steps) {
        at = at + 1 > last ? 0 : at + 1;
        // The strip can have more entries than there are flags; those beyond count as not badged.
        if (at < std::ssize(flags) && flags[at]) return at;
    }
    return {};
}

std::optional<PickedBadge> AddBadge(PlayerDataAvatar& record, Random& random, int categoryId, int openCategoryId,
                                    int shownItem, int gender) {
    // Marks one more item of a category as new, drawn among those not yet marked; the item on show in the open tab is
    // never drawn, as the player is looking at it.
    // 1. One more on the tab's badge. Past the number of items that can be marked, the count starts over, with no
    //    item marked.
    if (categoryId < 0 || categoryId >= TOTAL_MENU_CATEGORIES) return {};
    int& count = record.menuCategoryNotificationsCount[categoryId];
    ++count;
    const int items = categoryId == ID_MENU_CATEGORY_FACE ? TOTAL_MALE_FACES + TOTAL_FEMALE_FACES
                                                          : ItemTotal(categoryId, ID_GENDER_MALE);
    const bool open = categoryId == openCategoryId;
    // The open category has one item fewer to mark, the one on show. With 10 items the count
    // starts over on going past 10, or past 9 when the category is open.
    if (count > items - (open ? 1 : 0)) count = 0;
    if (count < 1) {
        // The face tab has one count for both genders, so both lists are cleared with it.
        if (categoryId == ID_MENU_CATEGORY_FACE) {
            record.menuCategoryFaceMaleNotification.assign(record.menuCategoryFaceMaleNotification.size(), false);
            record.menuCategoryFaceFemaleNotification.assign(record.menuCategoryFaceFemaleNotification.size(), false);
        } else {
            std::vector<bool>& flags = *BadgesOf(record, categoryId, gender);
            flags.assign(flags.size(), false);
        }
        return {};
    }
    // 2. Faces are marked across both genders: one of them is drawn while both have faces left to mark.
    if (categoryId == ID_MENU_CATEGORY_FACE) {
        auto& male = record.menuCategoryFaceMaleNotification;
        auto& female = record.menuCategoryFaceFemaleNotification;
        const auto fm = std::count(male.begin(), male.end(), true);
        const auto ff = std::count(female.begin(), female.end(), true);
        // The loop below draws until it hits a free face, so it would never end if there were
        // none.
        int free = 0;
        for (const auto& [list, kind] : {std::pair{&male, ID_GENDER_MALE}, std::pair{&female, ID_GENDER_FEMALE}})
            for (int item = 0; item < std::ssize(*list); ++item)
                free += !(*list)[item] && !(open && item == shownItem && kind == gender);
        if (free == 0) return {};
        for (;;) {
            // Once every face of one gender is marked, the draw stays with the other.
            const int pick = fm < TOTAL_MALE_FACES && ff < TOTAL_FEMALE_FACES ? random.Range(0, TOTAL_GENDERS)
                             : fm < TOTAL_MALE_FACES                          ? ID_GENDER_MALE
                                                                              : ID_GENDER_FEMALE;
            std::vector<bool>& list = pick == ID_GENDER_MALE ? male : female;
            const int item = random.Range(0, int(list.size()));
            // The item on show is barred only for the shown gender; the same number in the other
            // list is another face.
            if (list[item] || (open && item == shownItem && pick == gender)) continue;
            list[item] = true;
            // The gender goes back with the item, as it may not be the one shown.
            return PickedBadge{item, pick};
        }
    }
    // 3. Any other category draws among its items of the shown gender but the first.
    std::vector<bool>& list = *BadgesOf(record, categoryId, gender);
    // Flags out of step with the count could leave no item free; none is marked then.
    int free = 0;
    for (int item = 1; item < std::ssize(list); ++item) free += !list[item] && !(open && item == shownItem);
    if (free == 0) return {};
    for (;;) {
        // Item 0 is the empty choice and never gets a badge, so both the count above and the draw
        // begin at 1.
        const int item = random.Range(1, int(list.size()));
        if (list[item] || (open && item == shownItem)) continue;
        list[item] = true;
        return PickedBadge{item, gender};
    }
}

} // namespace Quorvel::Casino::Legacy::Rules
