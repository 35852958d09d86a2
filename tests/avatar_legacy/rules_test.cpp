/*
 * Checks the rules for a customisable avatar as plain functions over values: which items clash,
 * how layers stack, how the item and colour rings turn, how counters wrap, how a random look is
 * drawn and how notification badges are found and added. Most tests feed literal ids and compare
 * with worked results. The random ones use fixed seeds, so each run sees the same draws. Order
 * matters inside a test: the avatar, the condition matrix, the colour ring and the badge record
 * are changed step by step, and later checks build on the earlier state.
 */
#include "avatar_legacy/rules/legacy_rules.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Quorvel::Casino::Legacy::Rules {
namespace {

using namespace CharacterCustomizationDefs;

// The empty braces value-initialise the avatar, so a test sets only the slots it is about.
Avatar Bare() {
    Avatar avatar{};
    return avatar;
}

TEST(AvatarLegacyRulesTest, TheOpenItemStartsACheckOnlyForTheClassesThatCanClash) {
    struct Case {
        int menu, item;
        std::optional<int> condition;
    };
    // An empty condition means the item starts no check at all. The array size must match the
    // rows: a size too large adds value-initialised cases that the loop would check as well.
    const std::array<Case, 14> cases{{
        {ID_MENU_CATEGORY_FACE, 3, {}},
        {ID_MENU_CATEGORY_BEARD, 5, {}},
        {ID_MENU_CATEGORY_HAIRSTYLE, 0, {}},
        {ID_MENU_CATEGORY_HAIRSTYLE, 7, ID_CONDITIONS_HAIRSTYLE_NORMAL_1},
        {ID_MENU_CATEGORY_HAIRSTYLE, ID_HAIRSTYLE_BIG_AFRO, ID_CONDITIONS_HAIRSTYLE_NORMAL_2},
        {ID_MENU_CATEGORY_EYEWEAR, ID_EYEWEAR_PROTECTIVE_GLASSES, ID_CONDITIONS_EYEWEAR_PROTECTIVE_GLASSES},
        {ID_MENU_CATEGORY_EYEWEAR, ID_EYEWEAR_PIRATE_TAPE, {}},
        {ID_MENU_CATEGORY_CLOTHES, ID_CLOTHES_HOODIE, ID_CONDITIONS_CLOTHES_HOODIE},
        {ID_MENU_CATEGORY_CLOTHES, ID_CLOTHES_HOODIE_2, {}},
        {ID_MENU_CATEGORY_HATS, 4, ID_CONDITIONS_HAT_NORMAL_1},
        {ID_MENU_CATEGORY_HATS, ID_HAT_TIN_FOIL, ID_CONDITIONS_HAT_NORMAL_2},
        {ID_MENU_CATEGORY_HATS, ID_HAT_HEADPHONES, {}},
        {ID_MENU_CATEGORY_ACCESSORIES, 4, ID_CONDITIONS_ACCESSORIES_NORMAL},
        {ID_MENU_CATEGORY_ACCESSORIES, ID_ACCESSORIES_SWORD, {}},
    }};
    // The streamed menu and item identify the failing row, since every case shares this one line.
    for (const Case& c : cases) EXPECT_EQ(StartCondition(c.menu, c.item), c.condition) << c.menu << " " << c.item;
    EXPECT_FALSE(IsHatNormal(ID_HAT_VEIL));
    EXPECT_FALSE(IsHairstyleNormal(0));
    EXPECT_TRUE(IsAccessoriesNormal(4));
}

TEST(AvatarLegacyRulesTest, AHoodieClashesWithTheWornHairAndHatOneRowEach) {
    const AvatarConditions conditions;
    Avatar avatar = Bare();
    avatar[ID_AVATAR_CATEGORY_HAIRSTYLE] = 7;
    avatar[ID_AVATAR_CATEGORY_HAT] = 4;
    AssetColors colors{};
    colors[ID_ASSETS_CATEGORY_HAIRSTYLE] = 2;
    // A row holds the category, the worn item and its colour. Hair 7 was given colour 2, while the
    // hat's colour was never set and comes back as 0. The vector comparison also fixes the order,
    // hair before hat.
    EXPECT_EQ(CollidingRows(conditions, avatar, colors, ID_MENU_CATEGORY_CLOTHES, ID_CLOTHES_HOODIE),
              (std::vector<CollisionRow>{{ID_ASSETS_CATEGORY_HAIRSTYLE, 7, 2}, {ID_ASSETS_CATEGORY_HAT, 4, 0}}));
    // The face and the beard never warn, whatever is worn.
    EXPECT_TRUE(CollidingRows(conditions, avatar, colors, ID_MENU_CATEGORY_BEARD, 5).empty());
    EXPECT_TRUE(CollidingRows(conditions, avatar, colors, ID_MENU_CATEGORY_FACE, 5).empty());
    // The helmet clashes with the big glasses and a normal accessory, not with war paint.
    avatar[ID_AVATAR_CATEGORY_EYEWEAR] = ID_EYEWEAR_BIG_GLASSES;
    avatar[ID_AVATAR_CATEGORY_ACCESSORIES] = ID_ACCESSORIES_WAR_PAINT;
    // Hair 7 and hat 4 are still worn from the checks above. Only the accessory differs between
    // the two counts, so the step from 2 to 3 is the row of accessory 4.
    EXPECT_EQ(CollidingRows(conditions, avatar, colors, ID_MENU_CATEGORY_HATS, ID_HAT_STEELMOK_HELMET).size(), 2u);
    avatar[ID_AVATAR_CATEGORY_ACCESSORIES] = 4;
    EXPECT_EQ(CollidingRows(conditions, avatar, colors, ID_MENU_CATEGORY_HATS, ID_HAT_STEELMOK_HELMET).size(), 3u);
}

TEST(AvatarLegacyRulesTest, LayersStackInInsertionOrderWithoutRulesAndFollowTheRows) {
    AvatarConditions conditions;
    // The same items go into every call below, so only the edits to the matrix can move a layer.
    const MenuValues items{};
    using L = AvatarConditions::LayerOrder;
    EXPECT_EQ(LayerOrder(conditions, items, {}),
              (L{ID_MENU_CATEGORY_FACE, ID_MENU_CATEGORY_BEARD, ID_MENU_CATEGORY_HAIRSTYLE, ID_MENU_CATEGORY_EYEWEAR,
                 ID_MENU_CATEGORY_CLOTHES, ID_MENU_CATEGORY_HATS, ID_MENU_CATEGORY_ACCESSORIES}));
    // Behind the face and the beard.
    conditions.CONDITIONS[ID_CONDITIONS_HAIRSTYLE_NORMAL_1][ID_CONDITIONS_FACE] = 1;
    conditions.CONDITIONS[ID_CONDITIONS_HAIRSTYLE_NORMAL_1][ID_CONDITIONS_BEARD] = 1;
    // Index 0 is the rearmost layer. A 1 in the hairstyle row puts the hair behind the category of
    // that column.
    EXPECT_EQ(LayerOrder(conditions, items, {})[0], ID_MENU_CATEGORY_HAIRSTYLE);
    // Between them.
    conditions.CONDITIONS[ID_CONDITIONS_HAIRSTYLE_NORMAL_1][ID_CONDITIONS_FACE] = 0;
    EXPECT_EQ(LayerOrder(conditions, items, {})[1], ID_MENU_CATEGORY_HAIRSTYLE);
}

TEST(AvatarLegacyRulesTest, TheRingSplitsItsSlotsAroundTheCentreAndMeasuresBothWays) {
    // Eleven slots show part of a ring of 30 items centred on item 0. Slots 0 to 5 hold items 0 to
    // 5, and slots 6 to 10 hold 25 to 29, the items that wrap round to the left. The limits 5 and
    // 25 are the outermost items on each side, and -1 marks a slot beyond the count.
    const Ring faces = LayOutRing(30, 11);
    EXPECT_EQ(faces.left, 5);
    EXPECT_EQ(faces.right, 6);
    EXPECT_EQ(faces.limits, (std::array{5, 25}));
    EXPECT_EQ(faces.positions[5], 5);
    EXPECT_EQ(faces.positions[6], 25);
    EXPECT_EQ(faces.positions[10], 29);
    EXPECT_EQ(faces.positions[11], -1);
    // The requested slot count is held to a range: 3 comes back as the minimum and 35 as the
    // maximum.
    EXPECT_EQ(LayOutRing(30, 3).count, MIN_ASSETS_ITEMS_COUNT);
    EXPECT_EQ(LayOutRing(40, 35).count, MAX_ASSETS_ITEMS_COUNT);

    // The pair gives the steps upward, then downward. From 0 to 10 in a ring of 11 that is 10 up
    // or 1 down across the wrap. An item is 0 from itself both ways, not a full turn of 11.
    EXPECT_EQ(RingDistances(0, 10, 11), (std::pair{10, 1}));
    EXPECT_EQ(RingDistances(4, 4, 11), (std::pair{0, 0}));
    // A tiny fling, a middle one and a large one, with a spacing of 200.
    EXPECT_EQ(FlingClass(50, 200), 0);
    EXPECT_EQ(FlingClass(60, 200), 1);
    EXPECT_EQ(FlingClass(66, 200), 2);
}

TEST(AvatarLegacyRulesTest, TheColourRingTurnsWithinItsLimits) {
    ColorRing five(5);
    EXPECT_FALSE(five.LeftArrow());
    EXPECT_TRUE(five.RightArrow());
    EXPECT_FALSE(five.Turn(-1));
    EXPECT_TRUE(five.Turn(+1));
    // Chips 1 to 4 fill the window; chip 0 waits past its right end.
    EXPECT_EQ(five.positions, (std::vector{4, 0, 1, 2, 3}));
    EXPECT_EQ(five.Slot(0), 4);
    EXPECT_TRUE(five.LeftArrow());
    EXPECT_FALSE(five.RightArrow());
    // A refused turn must leave the positions alone, or the turn back would not restore the
    // starting order.
    EXPECT_FALSE(five.Turn(+1));
    EXPECT_TRUE(five.Turn(-1));
    EXPECT_EQ(five.positions, (std::vector{0, 1, 2, 3, 4}));

    // With four chips in the window, six chips allow 6 - 4 = 2 turns, and the third is refused.
    ColorRing six(6);
    EXPECT_EQ(six.Slot(5), 5);
    EXPECT_TRUE(six.Turn(+1));
    EXPECT_TRUE(six.Turn(+1));
    EXPECT_FALSE(six.Turn(+1));
}

TEST(AvatarLegacyRulesTest, CountersAndStepsWrapRoundTheirCategory) {
    EXPECT_EQ(AssetsCount(ID_MENU_CATEGORY_FACE, ID_GENDER_MALE, 0).total, 11);
    EXPECT_EQ(AssetsCount(ID_MENU_CATEGORY_FACE, ID_GENDER_FEMALE, 0).total, 10);
    // The counter shown is one-based, so item 18 reads as 19.
    EXPECT_EQ(AssetsCount(ID_MENU_CATEGORY_HAIRSTYLE, ID_GENDER_MALE, 18).value, 19);
    EXPECT_EQ(AssetsCount(ID_MENU_CATEGORY_BEARD, ID_GENDER_MALE, 0).total, 20);
    EXPECT_TRUE(AssetsCount(ID_MENU_CATEGORY_FACE, 7, 0).error);
    EXPECT_EQ(AssetsCount(9, ID_GENDER_MALE, 0).total, 1);
    // Stepping below zero lands on the last item whatever the size of the step: 0 - 5 gives 10,
    // where a modulo over 11 faces would give 6.
    EXPECT_EQ(StepItem(ID_MENU_CATEGORY_FACE, ID_GENDER_MALE, 0, -5), 10);
    EXPECT_EQ(StepItem(ID_MENU_CATEGORY_HAIRSTYLE, ID_GENDER_MALE, 26, 1), 0);
    EXPECT_EQ(StepItem(ID_MENU_CATEGORY_HATS, ID_GENDER_MALE, -1, -1), 15);
}

TEST(AvatarLegacyRulesTest, ADrawNeverRepeatsTheShownLookAndDropsAClashingItem) {
    const AvatarConditions conditions;
    Random random(3);
    int bald = 0;
    for (int draw = 0; draw < 400; ++draw) {
        Avatar shown = Bare();
        // Cycles the shown hair through 0 to 26, so that redrawing is tried against many looks.
        shown[ID_AVATAR_CATEGORY_HAIRSTYLE] = draw % 27;
        const MenuValues colors{};
        const RandomLook look = Randomize(random, conditions, shown, colors);
        EXPECT_TRUE(look.avatar != shown || look.colors != colors);
        bald += look.avatar[ID_AVATAR_CATEGORY_HAIRSTYLE] == 0;
        // A hoodie drawn after the hair is left off when the hair clashes with it.
        if (IsHairstyleNormal(look.avatar[ID_AVATAR_CATEGORY_HAIRSTYLE]) ||
            IsHairstyleNormal2(look.avatar[ID_AVATAR_CATEGORY_HAIRSTYLE]))
            EXPECT_NE(look.avatar[ID_AVATAR_CATEGORY_CLOTHES], ID_CLOTHES_HOODIE);
        for (int menu = 0; menu < TOTAL_MENU_CATEGORIES; ++menu) {
            const int gender = look.avatar[ID_AVATAR_CATEGORY_GENDER];
            // The slot and the asset category both depend on the drawn gender, so it has to be
            // read from the look first.
            const int variants = VariantCountOf(AssetsCategoryOf(menu, gender), look.avatar[SlotOf(menu, gender)]);
            // An item without variants still has to pass, and the bound of 1 then leaves colour 0
            // for it.
            EXPECT_LT(look.colors[menu], std::max(variants, 1));
        }
    }
    // Hairstyle 0 has to come up in roughly 40 to 65 percent of the 400 draws, far above an even
    // share of 27 styles, which would be about 15.
    EXPECT_GT(bald, 160);
    EXPECT_LT(bald, 260);

    // A shown look that is the only one possible for the first pass is drawn again.
    Random same(11);
    const RandomLook first = Randomize(same, conditions, Bare(), {});
    // An equal seed repeats the same sequence, so the first pass would give the look now shown.
    // Here the avatar itself has to differ, not merely the colours.
    Random again(11);
    EXPECT_NE(Randomize(again, conditions, first.avatar, first.colors).avatar, first.avatar);
}

TEST(AvatarLegacyRulesTest, TheBadgeWalkStartsAfterTheCentreAndFindsNothingInAnEmptyList) {
    std::vector<bool> flags(9, false);
    // A count without a flag would search for ever.
    EXPECT_EQ(NextBadged(flags, 3, 8), std::nullopt);
    flags[3] = true;
    // The centre is reached last, after a full turn. Once flag 1 is set too, the walk from 3 goes
    // up, wraps and meets 1 before 3.
    EXPECT_EQ(NextBadged(flags, 3, 8), 3);
    flags[1] = true;
    EXPECT_EQ(NextBadged(flags, 3, 8), 1);
    EXPECT_EQ(NextBadged(flags, 0, 8), 1);
}

TEST(AvatarLegacyRulesTest, BadgesAreAddedToFreeItemsUntilTheCountWrapsToNone) {
    PlayerDataAvatar record;
    Random random(5);
    for (int press = 1; press <= TOTAL_EYEWEARS; ++press) {
        const std::optional<PickedBadge> picked =
            AddBadge(record, random, ID_MENU_CATEGORY_EYEWEAR, ID_MENU_CATEGORY_FACE, 0, ID_GENDER_MALE);
        // Asserted rather than expected, because the next lines dereference the result.
        ASSERT_TRUE(picked);
        EXPECT_GE(picked->item, 1);
        EXPECT_EQ(record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_EYEWEAR], press);
    }
    EXPECT_EQ(
        std::count(record.menuCategoryEyewearNotification.begin(), record.menuCategoryEyewearNotification.end(), true),
        TOTAL_EYEWEARS);
    // The ninth press on a closed category starts again from none.
    EXPECT_FALSE(AddBadge(record, random, ID_MENU_CATEGORY_EYEWEAR, ID_MENU_CATEGORY_FACE, 0, ID_GENDER_MALE));
    EXPECT_EQ(record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_EYEWEAR], 0);
    EXPECT_EQ(
        std::count(record.menuCategoryEyewearNotification.begin(), record.menuCategoryEyewearNotification.end(), true),
        0);

    // On the open category the shown item is never marked.
    for (int press = 0; press < TOTAL_HATS - 1; ++press) {
        const std::optional<PickedBadge> picked =
            AddBadge(record, random, ID_MENU_CATEGORY_HATS, ID_MENU_CATEGORY_HATS, 4, ID_GENDER_MALE);
        ASSERT_TRUE(picked);
        EXPECT_NE(picked->item, 4);
    }
    EXPECT_FALSE(AddBadge(record, random, ID_MENU_CATEGORY_HATS, ID_MENU_CATEGORY_HATS, 4, ID_GENDER_MALE));

    // Flags that the count does not know of leave nothing free: the press marks nothing rather than searching on.
    record.menuCategoryBeardNotification.assign(record.menuCategoryBeardNotification.size(), true);
    EXPECT_FALSE(AddBadge(record, random, ID_MENU_CATEGORY_BEARD, ID_MENU_CATEGORY_FACE, 0, ID_GENDER_MALE));
    // Faces keep a separate list for each gender, and both are filled so that neither offers a
    // free item.
    record.menuCategoryFaceMaleNotification.assign(TOTAL_MALE_FACES, true);
    record.menuCategoryFaceFemaleNotification.assign(TOTAL_FEMALE_FACES, true);
    EXPECT_FALSE(AddBadge(record, random, ID_MENU_CATEGORY_FACE, ID_MENU_CATEGORY_HATS, 0, ID_GENDER_MALE));
}

} // namespace
} // namespace Quorvel::Casino::Legacy::Rules
