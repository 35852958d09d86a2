/*
 * Follows the avatar rules from the text of the conditions file to the picture on screen. The
 * early tests let ReadCSV turn CSV text into AvatarConditions and ask it for layer orders, clashes
 * and random looks; the later ones build an AvatarView and read back the images of its layers. Row
 * and FromText make small rule sets in memory, so a test can show what a single cell does.
 */
#include "core/avatar/avatar_item.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/lobby_avatar.h"
#include "core/avatar/read_csv.h"
#include "engine/ui/mask.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino {
namespace {

using namespace CharacterCustomizationDefs;
using AvatarTest = GameTest;
using Order = AvatarConditions::LayerOrder;

// These index an AvatarLook, the view's layers and the clash lists, so they have to agree with the
// catalogue's own category numbers.
constexpr int FACE = 0, HAIR = 1, BEARD = 2, EYEWEAR = 3, CLOTHES = 4, HAT = 5, ACCESSORY = 6;

/// A line of the conditions file with "-" in every other column.
std::string Row(std::string id, const std::map<int, std::string>& cells) {
    // The id and the name take the first two fields, so condition column 0 is the third field of
    // the line.
    std::string line = id + ",name";
    for (int column = 0; column < TOTAL_CONDITIONS; ++column)
        line += "," + (cells.contains(column) ? cells.at(column) : "-");
    return line;
}

AvatarConditions FromText(const std::string& rows) {
    AvatarConditions conditions;
    conditions.SetConditionsFromCSV(ReadCSV::Parse("header\n" + rows));
    return conditions;
}

TEST_F(AvatarTest, EveryItemHasItsPictureAndItsTints) {
    int pictures = 0;
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
        for (int id = 0; id < AvatarCatalogue::ItemCount(category); ++id) {
            const AvatarItem item = AvatarItem::Of(category, id);
            pictures += bool(item.m_sprite);
            if (item.HasColorVariants()) EXPECT_NE(item.m_colorVariants.front(), item.m_colorVariants.back());
        }
    EXPECT_EQ(pictures, 117);
}

TEST_F(AvatarTest, TheShippedFileGivesTheBasicOrderAndTheBuiltInClashes) {
    const AvatarConditions& conditions = ReadCSV::Conditions();
    EXPECT_EQ(ReadCSV::GetList().size(), 26u);
    EXPECT_EQ(conditions.NOT_COMPATIBLE, AvatarConditions().NOT_COMPATIBLE);

    Random random(3);
    int bald = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const AvatarLook look = conditions.RandomLook(random);
        bald += look[HAIR].item == 0;
        ASSERT_EQ(conditions.GetLayers(look), (Order{FACE, CLOTHES, BEARD, HAIR, ACCESSORY, EYEWEAR, HAT}));
        for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
            ASSERT_TRUE(conditions.Clashes(look, category, look[category].item).empty());
        ASSERT_EQ(AvatarLook::FromPreset(look.ToPreset(), look.ToPresetColors()).ToPreset(), look.ToPreset());
    }
    // Hair item 0 is due in 14 draws out of 27: 2000 * 14 / 27 is 1037 in whole numbers, so 957 to
    // 1117 pass.
    EXPECT_NEAR(bald, 2000 * 14 / 27, 80);

    AvatarLook look;
    look[HAIR].item = ID_HAIRSTYLE_BIG_AFRO;
    look[EYEWEAR].item = ID_EYEWEAR_BIG_GLASSES;
    look[ACCESSORY].item = ID_ACCESSORIES_SWORD;
    // The answer lists the worn categories that are in the way of the helmet. The sword is worn
    // too but does not clash with it.
    EXPECT_EQ(conditions.Clashes(look, HAT, ID_HAT_STEELMOK_HELMET), (std::vector{HAIR, EYEWEAR}));
    EXPECT_TRUE(conditions.Clashes(look, HAT, ID_HAT_HEADPHONES).empty());
    EXPECT_TRUE(conditions.Clashes(look, HAT, 0).empty());
}

TEST_F(AvatarTest, RowsDecideTheOrderAndBadOnesAreSkipped) {
    // The first case mixes line ends and holds an empty line, a row that is too short, a row of
    // dashes and an id that is not a number; the default order stays. In the third, "1X" still
    // counts as a 1 and puts the hair before the face. In the fourth, " 1" with its space does not
    // count.
    for (const auto& [rows, order] : std::vector<std::pair<std::string, Order>>{
             {"\n1,short,1\r\n" + Row("25", {}) + "\r" + Row("1a", {{0, "1"}, {3, "1"}}),
              {FACE, BEARD, HAIR, EYEWEAR, CLOTHES, HAT, ACCESSORY}},
             {Row("12", {{9, "1"}}), {FACE, BEARD, HAIR, EYEWEAR, HAT, CLOTHES, ACCESSORY}},
             {Row("1", {{0, "1"}, {3, "1X"}}), {HAIR, FACE, BEARD, EYEWEAR, CLOTHES, HAT, ACCESSORY}},
             {Row("1", {{0, "1"}, {3, " 1"}}), {FACE, BEARD, HAIR, EYEWEAR, CLOTHES, HAT, ACCESSORY}}})
        EXPECT_EQ(FromText(rows).GetLayers({}), order) << rows;
    // A clash is read from "x" and "0x" but not from "-x", so of columns 4, 7 and 9 the last is
    // left out.
    EXPECT_EQ(FromText(Row("1", {{4, "x"}, {7, "0x"}, {9, "-x"}})).NOT_COMPATIBLE[1], (std::vector{4, 7}));
}

TEST_F(AvatarTest, WithoutTheFileTheBuiltInRulesAreReady) {
    // The flag is static and may still be set from an earlier load; once it is cleared, the check
    // below proves that this run set it.
    ReadCSV::ready = false;
    Build([](Object& canvas) { canvas.Add<ReadCSV>().fileName = "absent.csv"; });
    Step();
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_TRUE(ReadCSV::ready && ReadCSV::GetList().empty());
    EXPECT_FALSE(ReadCSV::Conditions().NOT_COMPATIBLE[ID_CONDITIONS_HAT_VEIL].empty());
}

TEST_F(AvatarTest, ThePortraitShowsTheRecordWhenToldWhateverItHolds) {
    AvatarView& view = AvatarView::AddTo(Build(), "Portrait", {0, 0}, 200);
    view.Owner().Add<LobbyAvatar>();
    const auto picture = [&view](int category) {
        const Image& image = view.Layer(category).Get<Image>();
        return image.IsEnabled() ? image.GetSprite().Name() : "";
    };
    Step();
    EXPECT_EQ(picture(FACE), "avatar/face_10");
    EXPECT_EQ(picture(CLOTHES), "");

    The::Data().Face = {99, 99};
    The::Data().Hats = {16, 0};
    The::Data().Clothes = {ID_CLOTHES_TSHIRT, 2};
    The::Data().Hairstyle = {1, 7};
    Step();
    // Until the look is put on or saved, the portrait keeps the one it showed.
    EXPECT_EQ(picture(CLOTHES), "");
    // Face 99 falls back to face_10 and hat 16 to no picture, while the shirt and the hair take
    // the tints that their second numbers pick.
    view.Owner().Get<LobbyAvatar>().OnAvatarSetupChanged();
    EXPECT_EQ(picture(FACE), "avatar/face_10");
    EXPECT_EQ(picture(HAT), "");
    EXPECT_EQ(view.Layer(CLOTHES).Get<Image>().GetColor(), Color::Hex(0x1882bb));
    EXPECT_EQ(view.Layer(HAIR).Get<Image>().GetColor(), Color::Hex(0x413a29));
    EXPECT_LT(view.Layer(CLOTHES).SiblingIndex(), view.Layer(HAIR).SiblingIndex());
}

} // namespace
TEST_F(AvatarTest, AThumbnailIsOpaqueAndWhatIsUnderTheClothesStaysInsideThem) {
    AvatarView& view = AvatarView::AddTo(Build(), "Thumbnail", {0, 0}, 160);
    Object& under = view.AddUnderClothes("UnderClothes");
    // Both references are taken before an item is shown, so the checks below rely on the view
    // updating these same images in place.
    const Image& clothes = view.Layer(CLOTHES).Get<Image>();
    const Image& outline = under.Get<Image>();
    EXPECT_EQ(under.Get<Mask>().GetShape(), Mask::Shape::Graphic);
    // Without clothes there is no outline to stay inside.
    EXPECT_FALSE(under.IsActiveSelf());

    view.ShowItem(CLOTHES, ID_CLOTHES_TSHIRT);
    ASSERT_TRUE(clothes.GetSprite());
    EXPECT_TRUE(under.IsActiveSelf());
    EXPECT_EQ(outline.GetSprite().Name(), clothes.GetSprite().Name());
    // Behind every layer, and framed like them.
    EXPECT_EQ(under.Parent(), view.Layer(FACE).Parent());
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category)
        EXPECT_LT(under.SiblingIndex(), view.Layer(category).SiblingIndex()) << category;
    // Every layer drawn is opaque, so nothing behind the figure shows through it.
    for (int category = 0; category < AvatarCatalogue::CATEGORIES; ++category) {
        const Image& layer = view.Layer(category).Get<Image>();
        if (layer.IsEnabled()) EXPECT_EQ(layer.GetColor().a, 1) << category;
    }

    view.ShowItem(HAT, 1);
    EXPECT_FALSE(under.IsActiveSelf());
}

} // namespace Quorvel::Casino
