/*
 * Checks the avatar editor's rules as plain functions, without a scene: which worn items clash,
 * what a random look may hold, how new items are marked and found, and how a preset becomes a worn
 * look. A look is a setup with one pair of item and variant for each menu category. The clash and
 * random tests start from a bare setup and change it, and the random ones use fixed seeds, so a
 * failure repeats.
 */
#include "avatar/rules/avatar_setup.h"
#include "core/avatar/read_csv.h"

#include <gtest/gtest.h>

namespace Quorvel::Casino::AvatarEditor {
namespace {

using namespace CharacterCustomizationDefs;

// Empty is item 0 with variant -1, except for the face: there 0 is the first female face, so the
// bare look gets the first male one, 10.
AvatarEditor::Setup Bare() {
    AvatarEditor::Setup setup;
    setup.fill({0, -1});
    setup[ID_MENU_CATEGORY_FACE] = {TOTAL_FEMALE_FACES, -1};
    return setup;
}

TEST(AvatarRulesTest, AHoodieClashesWithTheWornHairThenTheHatInTheOrderOfItsList) {
    AvatarConditions conditions;
    AvatarEditor::Setup worn = Bare();
    worn[ID_MENU_CATEGORY_HAIRSTYLE] = {7, 2};
    worn[ID_MENU_CATEGORY_HATS] = {4, -1};
    // Asks what the hoodie would clash with if it were put on; the setup itself still has no
    // clothes.
    const std::vector<CollidingAsset> rows =
        CollidingAssets(conditions, worn, ID_MENU_CATEGORY_CLOTHES, ID_CLOTHES_HOODIE);
    // A row is category, item and variant. The rows use the asset categories although the question
    // is put with a menu category, and their order counts: hair before hat.
    EXPECT_EQ(rows,
              (std::vector<CollidingAsset>{{ID_ASSETS_CATEGORY_HAIRSTYLE, 7, 2}, {ID_ASSETS_CATEGORY_HAT, 4, -1}}));

    // The headphones, faces, beards and the empty item never start a clash.
    EXPECT_TRUE(CollidingAssets(conditions, worn, ID_MENU_CATEGORY_HATS, ID_HAT_HEADPHONES).empty());
    EXPECT_TRUE(CollidingAssets(conditions, worn, ID_MENU_CATEGORY_BEARD, 5).empty());
    EXPECT_TRUE(CollidingAssets(conditions, worn, ID_MENU_CATEGORY_CLOTHES, 0).empty());
    // The helmet clashes with big glasses and with a normal accessory, but not with war paint.
    worn[ID_MENU_CATEGORY_EYEWEAR] = {ID_EYEWEAR_BIG_GLASSES, -1};
    worn[ID_MENU_CATEGORY_ACCESSORIES] = {ID_ACCESSORIES_WAR_PAINT, -1};
    // The hairstyle from above is still on, so the two rows are the hair and the big glasses; the
    // war paint adds none.
    EXPECT_EQ(CollidingAssets(conditions, worn, ID_MENU_CATEGORY_HATS, ID_HAT_STEELMOK_HELMET).size(), 2u);
}

TEST(AvatarRulesTest, TheClassTestsFollowTheNamedLists) {
    struct Case {
        int tab, item, clash;
    };
    // A class of -1 means the item can't start a clash. Hairstyles 3 and 20 get different classes,
    // as do hats 1 and 4, so the item decides and not the tab alone.
    for (const Case& c : std::vector<Case>{{ID_MENU_CATEGORY_HAIRSTYLE, 0, -1},
                                           {ID_MENU_CATEGORY_HAIRSTYLE, 3, ID_CONDITIONS_HAIRSTYLE_NORMAL_1},
                                           {ID_MENU_CATEGORY_HAIRSTYLE, 20, ID_CONDITIONS_HAIRSTYLE_NORMAL_2},
                                           {ID_MENU_CATEGORY_EYEWEAR, 3, -1},
                                           {ID_MENU_CATEGORY_HATS, 1, ID_CONDITIONS_HAT_NORMAL_2},
                                           {ID_MENU_CATEGORY_HATS, 4, ID_CONDITIONS_HAT_NORMAL_1},
                                           {ID_MENU_CATEGORY_HATS, ID_HAT_QUORVEL, ID_CONDITIONS_HAT_QUORVEL},
                                           {ID_MENU_CATEGORY_ACCESSORIES, 4, ID_CONDITIONS_ACCESSORIES_NORMAL},
                                           {ID_MENU_CATEGORY_ACCESSORIES, ID_ACCESSORIES_SWORD, -1},
                                           {ID_MENU_CATEGORY_FACE, 12, -1}})
        EXPECT_EQ(ClashClassOf(c.tab, c.item), c.clash) << c.tab << " " << c.item;
}

TEST(AvatarRulesTest, ARandomLookIsNewAndWearsNothingThatClashes) {
    const AvatarConditions conditions;
    Random random(5);
    AvatarEditor::Setup worn = Bare();
    int bald = 0;
    for (int press = 0; press < 400; ++press) {
        // Each draw starts from the look before it, as repeated presses do, and must differ from
        // that look.
        const AvatarEditor::Setup drawn = RandomSetup(random, conditions, worn);
        ASSERT_NE(drawn, worn);
        bald += drawn[ID_MENU_CATEGORY_HAIRSTYLE][0] == 0;
        for (int tab = 1; tab < TOTAL_MENU_CATEGORIES; ++tab) {
            // Asks of each drawn item whether it clashes with the look it is part of, so a clash
            // found from one tab is enough to fail.
            ASSERT_TRUE(CollidingAssets(conditions, drawn, tab, drawn[tab][0]).empty()) << tab;
            const int variants = AvatarCatalogue::VariantCount(tab, drawn[tab][0]);
            // A choice needs at least two variants; with one or none the pair holds -1. With five
            // variants, 4 is the highest allowed.
            if (variants < 2)
                ASSERT_EQ(drawn[tab][1], -1);
            else
                ASSERT_LT(drawn[tab][1], variants);
        }
        ASSERT_EQ(drawn[ID_MENU_CATEGORY_FACE][1], -1);
        worn = drawn;
    }
    // An even choice among 27 hairstyles would leave about 15 of 400 looks bald. More than 180
    // means that the draw favours no hair on purpose.
    EXPECT_GT(bald, 180);
}

TEST(AvatarRulesTest, MarkingAHairstyleTwentySixTimesClearsAllAndNeverMarksTheCentre) {
    PlayerDataAvatar avatar;
    Random random(3);
    // Of the 27 hairstyles, the empty one at 0 and the centred one at 4 can't be marked, which
    // leaves 25.
    for (int press = 1; press <= 25; ++press) {
        MarkNewItem(avatar, random, ID_MENU_CATEGORY_HAIRSTYLE, ID_MENU_CATEGORY_HAIRSTYLE, 4, true);
        const std::vector<bool>& flags = avatar.menuCategoryHairstyleNotification;
        // The count grows by one with each press, so a press does not land on an item that is
        // already marked.
        ASSERT_EQ(std::ranges::count(flags, true), press);
        ASSERT_FALSE(flags[0]);
        ASSERT_FALSE(flags[4]);
    }
    // With nothing left to mark, the next press wipes the marks and sets the tab's count back to
    // 0.
    MarkNewItem(avatar, random, ID_MENU_CATEGORY_HAIRSTYLE, ID_MENU_CATEGORY_HAIRSTYLE, 4, true);
    EXPECT_EQ(avatar.menuCategoryNotificationsCount[ID_MENU_CATEGORY_HAIRSTYLE], 0);
    EXPECT_EQ(std::ranges::count(avatar.menuCategoryHairstyleNotification, true), 0);

    // Faces count both genders together.
    for (int press = 0; press < 20; ++press)
        MarkNewItem(avatar, random, ID_MENU_CATEGORY_FACE, ID_MENU_CATEGORY_FACE, 0, true);
    // The 11 male and 10 female faces make 21; without the centred one there are 20, so these
    // presses mark them all.
    EXPECT_EQ(std::ranges::count(avatar.menuCategoryFaceMaleNotification, true) +
                  std::ranges::count(avatar.menuCategoryFaceFemaleNotification, true),
              20);
    EXPECT_FALSE(avatar.menuCategoryFaceMaleNotification[0]);
}

TEST(AvatarRulesTest, TheNextNewItemTurnsBackAtTheEndUnlessTheListWraps) {
    std::vector<bool> flags(21, false);
    flags[5] = true;
    // Nothing is flagged from 18 to the end. Turning back walks down to 5 and wrapping starts
    // again at 0 and climbs to 5, so one flag can't tell the two apart.
    EXPECT_EQ(NextFlagged(18, flags, 21, false), 5);
    EXPECT_EQ(NextFlagged(18, flags, 21, true), 5);
    flags[2] = true;
    // With 2 flagged as well the ways part: walking back from 18 meets 5 first, starting over from
    // 0 meets 2.
    EXPECT_EQ(NextFlagged(18, flags, 21, false), 5);
    EXPECT_EQ(NextFlagged(18, flags, 21, true), 2);
    // Forward comes first: 5 is taken although 2 is nearer to 3.
    EXPECT_EQ(NextFlagged(3, flags, 21, false), 5);
    // Without a flag the answer is the starting index, so the carousel would stay where it is.
    EXPECT_EQ(NextFlagged(3, std::vector<bool>(21, false), 21, false), 3);
}

TEST(AvatarRulesTest, APresetPutsOnTheFaceOfItsGenderAndItsColours) {
    PlayerDataAvatar avatar;
    // The record keeps a face for each gender, here male 7 and female 4, and the gender in front
    // picks one.
    avatar.avatar[2] = {ID_GENDER_FEMALE, 7, 4, 15, 0, 1, 1, 0, 3};
    avatar.avatarSelectedColors[2] = {0, -1, 2, 0, 0, 3, 0, 0};
    const AvatarEditor::Setup setup = PresetSetup(avatar, 2);
    EXPECT_EQ(setup[ID_MENU_CATEGORY_FACE], (Pair{4, -1}));
    // Items and colours lie in two arrays, each with its own order of categories; the setup brings
    // them together as pairs.
    EXPECT_EQ(setup[ID_MENU_CATEGORY_HAIRSTYLE], (Pair{15, 2}));
    EXPECT_EQ(setup[ID_MENU_CATEGORY_CLOTHES], (Pair{1, 3}));
    avatar.avatar[2][ID_AVATAR_CATEGORY_GENDER] = ID_GENDER_MALE;
    // Changing the gender alone brings out the male face 7, which stands after the ten female
    // ones: 10 + 7 = 17.
    EXPECT_EQ(PresetSetup(avatar, 2)[ID_MENU_CATEGORY_FACE][0], 17);
}

} // namespace
} // namespace Quorvel::Casino::AvatarEditor
