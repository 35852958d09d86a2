/*
 * Drives the legacy avatar editor by loading its scene directly and checks its strip of items,
 * colour chips, presets, profile portrait and layer tool against the player's avatar record. A
 * test taps objects by their path below the editor, lets simulated time run, then reads labels,
 * layers, the record or the log. Opening reads the record and also uses up the selection kept from
 * an earlier visit, so values planted for it have to be set before Open. Some tests call the
 * components directly, where taps could not give the timing or the input they need.
 */
#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/character_customization_controller.h"
#include "avatar_legacy/profile/profile_avatar_script.h"
#include "avatar_legacy/strip/character_customization_assets.h"
#include "avatar_legacy/tool/assets_editor.h"
#include "core/avatar/avatar_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Quorvel::Casino::Legacy {
namespace {

using namespace CharacterCustomizationDefs;

class AvatarLegacyTest : public GameTest {
protected:
    // The layer tool writes its file relative to the working folder; here it writes into the test's own folder.
    AvatarLegacyTest() : m_toolFile(std::exchange(HandleTextFile::path, (m_dataFolder / "Tool.txt").string())) {}
    // The path is static and outlives the fixture, so the next test would write into this one's
    // folder if it were not put back.
    ~AvatarLegacyTest() override { HandleTextFile::path = m_toolFile; }

    CharacterCustomizationController& Open() {
        Scenes::Load("SceneAvatarLegacy");
        Run(1);
        // Looked up anew on each call, because some tests unload the scene and open it again; the
        // editor held from before would be the closed one.
        m_editor = *Scenes::FindComponent<CharacterCustomizationController>();
        return *m_editor;
    }
    Object& At(const std::string& path) const { return m_editor->Owner().Child(path); }
    // The first label holds the number of the item at the centre, counted from 1, and the second
    // the size of the list.
    std::string Value() const { return m_editor->assetsCountInfo[0]->Text(); }
    std::string Total() const { return m_editor->assetsCountInfo[1]->Text(); }
    CharacterCustomizationAvatar& Avatar() const { return *m_editor->avatarScript; }
    CharacterCustomizationAssets& Strip() const { return *m_editor->assetsScript; }
    // The button's object bears the category's name, so the ids have to follow the order of
    // MENU_CATEGORIES_NAME.
    void OpenCategory(int category) {
        Tap(At(std::string("Categories/") + std::string(MENU_CATEGORIES_NAME[category])));
        Run(0.5f);
    }
    // Gives each move time to end before the next tap, so that a number of taps means the same
    // number of items.
    void Step(const char* arrow, int times = 1) {
        for (int step = 0; step < times; ++step) {
            Tap(At(std::string("Controls/") + arrow));
            Run(0.4f);
        }
    }
    bool SaveOffered() const { return !At("Side/SaveCover").IsActiveSelf(); }
    // Finds a part of a line, so a test can name just its start. It looks through all the lines
    // kept, so a test that asks about a later moment has to clear them first.
    bool Logged(std::string_view line) const {
        return std::ranges::any_of(m_lines,
                                   [&](const std::string& logged) { return logged.find(line) != std::string::npos; });
    }

    Ref<CharacterCustomizationController> m_editor;
    // The tool's path as it was before the test took it over.
    std::string m_toolFile;
};

TEST_F(AvatarLegacyTest, ANewPlayerOpensOnTheFirstMaleFaceAndAnArrowMovesOneItemRoundTheRing) {
    Open();
    EXPECT_EQ(Value(), "1");
    EXPECT_EQ(Total(), "11");
    EXPECT_FALSE(SaveOffered());
    EXPECT_EQ(At("Side/Profile/Name").Get<Label>().Text(), "NICK");
    // The list is a ring: left from the first face leads to the eleventh, index 10, and two steps
    // right then pass 1 and end on 2.
    Step("Left");
    EXPECT_EQ(Value(), "11");
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_FACE_MALE], 10);
    EXPECT_TRUE(SaveOffered());
    Step("Right", 2);
    EXPECT_EQ(Value(), "2");
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_FACE_MALE], 1);

    OpenCategory(ID_MENU_CATEGORY_BEARD);
    EXPECT_EQ(Total(), "20");
    // The edited category's own layer gives way to the strip's item.
    EXPECT_EQ(Avatar().avatarView->Layer(ID_MENU_CATEGORY_BEARD).Alpha(), 0);
    // The face was the edited category until now; its own layer has to come back once another one
    // is opened.
    EXPECT_EQ(Avatar().avatarView->Layer(ID_MENU_CATEGORY_FACE).Alpha(), 1);
    // The strip's items stand directly behind the hidden layer, so a beard on the strip appears at
    // the depth of a worn one.
    EXPECT_EQ(Avatar().layerDynamicItems->SiblingIndex() + 1,
              Avatar().avatarView->Layer(ID_MENU_CATEGORY_BEARD).SiblingIndex());

    // The highlight goes no further than its limit.
    OpenCategory(ID_MENU_CATEGORY_ACCESSORIES);
    EXPECT_FLOAT_EQ(m_editor->categoryBtn->WorldPosition().x, m_editor->categoryBtnLimits[1]->WorldPosition().x);
    // Shows that the button does lie beyond the limit; otherwise the check above would hold
    // without any clamping.
    EXPECT_LT(m_editor->categoryBtn->WorldPosition().x,
              m_editor->categoryItems[ID_MENU_CATEGORY_ACCESSORIES]->WorldPosition().x);
}

// The highlight under the open category keeps to its bar when the screen changes shape as it slides, and comes to
// rest under that category, within the bar's ends.
TEST_F(AvatarLegacyTest, TheCategoryHighlightStaysOnItsBarThroughAChangeOfShape) {
    Open();
    const Object& bar = At("Categories");
    // Measured in the bar's own space, because world positions change with the screen's shape and
    // could not be compared with ends noted earlier.
    const auto onBar = [&](const char* path) { return bar.ToLocal(At(path).WorldPosition()).x; };
    const float left = onBar("Categories/LimitLeft"), right = onBar("Categories/LimitRight");
    // Each tap comes with another shape: 4:3, 21:9, 16:10 and back to 16:9.
    const std::pair<int, Vec2> changes[] = {{ID_MENU_CATEGORY_HAIRSTYLE, {1440, 1080}},
                                            {ID_MENU_CATEGORY_ACCESSORIES, {2520, 1080}},
                                            {ID_MENU_CATEGORY_FACE, {1920, 1200}},
                                            {ID_MENU_CATEGORY_CLOTHES, {1920, 1080}}};
    for (const auto& [category, shape] : changes) {
        SCOPED_TRACE(category);
        const std::string name = std::string("Categories/") + std::string(MENU_CATEGORIES_NAME[category]);
        Tap(At(name));
        Run(0.1f);
        // The change comes while the highlight is still sliding. A slide towards a world position
        // fixed at the tap would end beside its category.
        m_engine->SetScreenSize(shape);
        Run(0.6f);
        ASSERT_EQ(m_editor->menuCategorySelectedId, category);
        // For a category outside the ends of the bar the right place is the nearer end, hence the
        // clamp.
        EXPECT_NEAR(onBar("Categories/Highlight"), std::clamp(onBar(name.c_str()), left, right), 0.01f);
    }
}

TEST_F(AvatarLegacyTest, AFlingSnapsAnItemToTheCentreAndTheAvatarWearsIt) {
    Open();
    OpenCategory(ID_MENU_CATEGORY_HATS);
    Drag(At("Stage"), {-260, 0}, 8);
    Run(1.2f);
    // How many hats the fling passes is not laid down, so the test takes the one worn and checks
    // that the label, the strip and the avatar agree on it.
    const int worn = Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_HAT];
    EXPECT_GT(worn, 0);
    EXPECT_EQ(Value(), std::to_string(worn + 1));
    // The centre of the strip is x = 0, so this tells that the item came to rest there and not
    // between two places.
    EXPECT_NEAR(Strip().ScrollingItemOfSlot(worn).LocalPosition().x, 0, 0.01f);
    EXPECT_FALSE(Strip().IsWorking());
}

TEST_F(AvatarLegacyTest, HairstyleEighteenShowsFourChipsAndTheArrowRevealsTheFifth) {
    Open();
    OpenCategory(ID_MENU_CATEGORY_HAIRSTYLE);
    // From the empty item at 0, 18 steps lead to hairstyle 18, which the label shows as 19.
    Step("Right", ID_HAIRSTYLE_A);
    ASSERT_EQ(Value(), "19");
    // Being active is not enough: a chip counts as seen only if it also lies within 250 of the
    // middle.
    const auto visible = [&] {
        int shown = 0;
        for (const Ref<Object>& chip : Avatar().colours.assetsColorsItems)
            shown += chip->IsActiveSelf() && std::abs(chip->AnchoredPosition().x) < 250;
        return shown;
    };
    EXPECT_EQ(visible(), 4);
    EXPECT_TRUE(Avatar().colours.assetsColorsArrowsRight->IsActiveSelf());
    EXPECT_FALSE(Avatar().colours.assetsColorsArrowsLeft->IsActiveSelf());
    Tap(At("Controls/Colours/Arrows/Right"));
    Run(0.3f);
    // After one press the fifth chip, index 4, sits in slot 3, the last of the four in view. Four
    // are still seen, so another chip has left on the other side.
    EXPECT_EQ(Avatar().ColorRing().Slot(4), 3);
    EXPECT_EQ(visible(), 4);
    EXPECT_LT(std::abs(Avatar().colours.assetsColorsItems[4]->AnchoredPosition().x), 250);
    EXPECT_TRUE(Avatar().colours.assetsColorsArrowsLeft->IsActiveSelf());

    // The white chip is kept for the item and shown on the avatar.
    Tap(*Avatar().colours.assetsColorsItems[ID_HAIRSTYLE_A_COLOR_WHITE]);
    Run(0.3f);
    // The colour is kept for each item by itself, here under hairstyle 18, so a choice made for
    // one hairstyle is not laid on another.
    EXPECT_EQ(The::PlayerManager().DataAvatar.assetsSelectedColors[ID_ASSETS_CATEGORY_HAIRSTYLE][ID_HAIRSTYLE_A],
              ID_HAIRSTYLE_A_COLOR_WHITE);
    EXPECT_TRUE(Avatar().colours.assetsColorsSelectorHighlighted[0]->IsActiveSelf());
}

TEST_F(AvatarLegacyTest, SavingLogsThePresetAndTheProfileAndALaterOpeningShowThatLook) {
    Open();
    OpenCategory(ID_MENU_CATEGORY_EYEWEAR);
    Step("Right", 3);
    Tap(At("Side/Save"));
    Run(0.5f);
    // The log counts presets from 1, the record from 0: preset 1 is avatar[0].
    EXPECT_TRUE(Logged("SAVE> preset: 1"));
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    EXPECT_EQ(record.avatar[0][ID_AVATAR_CATEGORY_EYEWEAR], 3);
    // An order of layers never saved is -1, so this shows that saving stores the order along with
    // the items.
    EXPECT_NE(record.avatarLayers[0], -1);
    EXPECT_TRUE(
        At("Side/Profile/Portrait/Avatar").Get<AvatarView>().Layer(ID_MENU_CATEGORY_EYEWEAR).Get<Image>().GetSprite());
    EXPECT_FALSE(SaveOffered());

    // A second press saves nothing more.
    m_lines.clear();
    Tap(At("Side/Save"));
    Run(0.3f);
    EXPECT_FALSE(Logged("SAVE>"));

    // Opening after an unload builds a new editor, so the eyewear it shows can only come from the
    // record.
    Scenes::Unload(m_editor->Owner().GetScene());
    Run(0.2f);
    Open();
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_EYEWEAR], 3);
}

TEST_F(AvatarLegacyTest, AnotherPresetIsPutOnAndTheClashingHatDimsWhileAHoodieIsShown) {
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    // The same face as the first preset, so the open strip has nowhere to go.
    record.avatar[2] = {ID_GENDER_MALE, 0, 0, 7, 0, 0, 0, 4, 0};
    Open();
    Tap(At("Side/Preset"));
    Run(0.4f);
    Tap(At("PresetList/Preset3"));
    Run(0.8f);
    EXPECT_EQ(record.presetSelectedId, 2);
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_HAT], 4);
    // Putting on a preset is not an edit, so there is nothing to save yet.
    EXPECT_FALSE(SaveOffered());

    OpenCategory(ID_MENU_CATEGORY_CLOTHES);
    Step("Right", ID_CLOTHES_HOODIE);
    ASSERT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_CLOTHES], ID_CLOTHES_HOODIE);
    EXPECT_TRUE(m_editor->WarningShown());
    // The order counts as well: the hair is listed before the hat.
    EXPECT_EQ(
        std::vector<int>(m_editor->CollidingAssetsCategories().begin(), m_editor->CollidingAssetsCategories().end()),
        (std::vector{ID_ASSETS_CATEGORY_HAIRSTYLE, ID_ASSETS_CATEGORY_HAT}));
    EXPECT_LT(Avatar().avatarView->Layer(ID_MENU_CATEGORY_HATS).Alpha(), 0.05f);
    // The hoodie is an unsaved change, but the clash holds saving back.
    EXPECT_FALSE(SaveOffered());
    // A category press only draws attention to the warning.
    Tap(At("Categories/Hats"));
    Run(0.3f);
    EXPECT_EQ(m_editor->menuCategorySelectedId, ID_MENU_CATEGORY_CLOTHES);

    // The next item of clothing does not clash, so leaving the hoodie is enough to end the warning
    // and bring the hat back.
    Step("Right");
    EXPECT_FALSE(m_editor->WarningShown());
    EXPECT_EQ(Avatar().avatarView->Layer(ID_MENU_CATEGORY_HATS).Alpha(), 1);
    // The save button comes back once the panel has faded.
    Run(0.3f);
    EXPECT_TRUE(SaveOffered());
}

TEST_F(AvatarLegacyTest, ANewFadeDropsTheOlderOnesEnd) {
    Open();
    OpenCategory(ID_MENU_CATEGORY_HAIRSTYLE);
    Step("Right");
    Object& colours = *Avatar().colours.assetsColors;
    // The chips have to be showing, or there would be nothing for the first fade to hide.
    ASSERT_TRUE(colours.IsActiveSelf());
    // An item of one colour starts hiding the chips; one of two shows them again before that fade is over.
    Avatar().GetCurrentAvatar()[ID_AVATAR_CATEGORY_HAIRSTYLE] = 2;
    Avatar().SetAvatarColors(false);
    // Shorter than the fade, so the hiding is still under way when the showing begins.
    Run(0.05f);
    Avatar().GetCurrentAvatar()[ID_AVATAR_CATEGORY_HAIRSTYLE] = 1;
    Avatar().SetAvatarColors(false);
    Run(0.3f);
    // The hiding fade ends by switching the chips off. If that end still ran, they would vanish
    // although the newer fade had shown them.
    EXPECT_TRUE(colours.IsActiveSelf());
    EXPECT_EQ(colours.Alpha(), 1);
}

TEST_F(AvatarLegacyTest, TheNavigationButtonJumpsToANewItemAndHoldsTheStripOnlyThen) {
    Open();
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    // With no new item the button does nothing and leaves the strip free.
    m_editor->PressedBtnItemNavigation();
    EXPECT_FALSE(Strip().IsWorking());
    // A count without any flagged item: the button finds nowhere to go, and must not leave the
    // strip held for a jump that doesn't come.
    record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_FACE] = 1;
    m_editor->PressedBtnItemNavigation();
    EXPECT_FALSE(Strip().IsWorking());

    // Takes the made-up count away again, so that the mark set next is the only one.
    record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_FACE] = 0;
    m_editor->Owner().Send("PressedAddMenuCategoryNotification", ID_MENU_CATEGORY_HATS);
    ASSERT_EQ(record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_HATS], 1);
    const auto marked = std::ranges::find(record.menuCategoryHatNotification, true);
    // The marked hat is left to chance, so its index is looked up and used in the checks below.
    const int item = int(marked - record.menuCategoryHatNotification.begin());
    // The navigation button serves the open category, so the hats have to be open before it
    // appears.
    OpenCategory(ID_MENU_CATEGORY_HATS);
    EXPECT_TRUE(m_editor->itemNavigation->IsActiveSelf());
    EXPECT_TRUE(Strip().ScrollingItemOfSlot(item).Child(0).IsActiveSelf());
    Tap(*m_editor->itemNavigation);
    Run(1.5f);
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_HAT], item);
    // Seen at the centre, it is new no more.
    EXPECT_EQ(record.menuCategoryNotificationsCount[ID_MENU_CATEGORY_HATS], 0);
    EXPECT_FALSE(record.menuCategoryHatNotification[item]);
    Run(0.5f);
    // The button goes once its category has no new items left, a little after the strip has
    // arrived.
    EXPECT_FALSE(m_editor->itemNavigation->IsActiveSelf());
    EXPECT_FALSE(Strip().IsWorking());
}

TEST_F(AvatarLegacyTest, TheLayerToolWritesEverySpriteAtTheTopLayerIntoAFolderItMakes) {
    const std::filesystem::path file = m_dataFolder / "Tool" / "Resources" / "ASSETS_EDITOR_OUTPUT.txt";
    // Replaces the path the fixture set, with folders that do not exist yet, so the tool has to
    // make them. The destructor still puts back the one from before the test.
    HandleTextFile::path = file.string();
    Open();
    AssetsEditor& tool = *Scenes::FindComponent<AssetsEditor>();
    // Opening the scene writes nothing by itself; the tool waits for its switch.
    EXPECT_FALSE(std::filesystem::exists(file));
    tool.ACTIVE = true;
    Run(0.1f);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line for each sprite in the order of the tool's list, each as its name, then " > 7", the
    // top layer.
    ASSERT_EQ(lines.size(), tool.assets.size());
    for (std::size_t sprite = 0; sprite < lines.size(); ++sprite)
        EXPECT_EQ(lines[sprite], tool.assets[sprite].Name() + " > 7");
    EXPECT_TRUE(tool.item->IsActiveSelf());

    // The sprite is already at the top layer, 7, so a step up changes nothing and is not logged.
    // The step down below gives 6.
    tool.changeLayer(1);
    EXPECT_FALSE(Logged("changeLayer>"));
    tool.changeLayer(-1);
    EXPECT_TRUE(Logged("changeLayer> layer[0]: 6"));
}

} // namespace
} // namespace Quorvel::Casino::Legacy

namespace Quorvel::Casino::Legacy {
namespace {

TEST_F(AvatarLegacyTest, ClosingKeepsTheUnsavedLookForTheNextVisitOnce) {
    Open();
    OpenCategory(ID_MENU_CATEGORY_CLOTHES);
    Step("Right", 2);
    // The Close button lies beside the editor under the same parent, so At can't reach it.
    Tap(*m_editor->Owner().Parent()->Find("Close"));
    Run(0.3f);
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    // The selection kept for the next visit begins with the category and the item: the clothes,
    // and item 2 after two steps.
    EXPECT_EQ(record.assetsCurrentSelection, (std::array{ID_MENU_CATEGORY_CLOTHES, 2, 0, 0}));
    EXPECT_TRUE(record.madeChangeFlag);
    // The preset is left alone: closing keeps the look beside it and does not save it.
    EXPECT_EQ(record.avatar[0][ID_AVATAR_CATEGORY_CLOTHES], 0);

    Open();
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_CLOTHES], 2);
    // Opening has used the kept selection up: -1 means that none is waiting.
    EXPECT_EQ(record.assetsCurrentSelection[0], -1);
    EXPECT_EQ(record.assetsCurrentSelectionAll[ID_AVATAR_CATEGORY_CLOTHES], -1);
    // The preset itself is as it was, and the next visit starts from it.
    Scenes::Unload(m_editor->Owner().GetScene());
    // The scene was unloaded without the Close button, the step that keeps a look, so the last
    // visit has only the preset to start from.
    Run(0.2f);
    Open();
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_CLOTHES], 0);
}

TEST_F(AvatarLegacyTest, TheProfileStacksItsLayersInTheSavedOrder) {
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    // A whole order names all seven categories once. It is set before Open because the profile
    // lays out its layers while the scene opens.
    record.avatarLayers = {4, 0, 2, 1, 6, 3, 5};
    Open();
    const AvatarView& view = At("Side/Profile/Portrait/Avatar").Get<AvatarView>();
    const auto place = [&](int category) { return view.Layer(category).SiblingIndex(); };
    for (int category = 0; category < TOTAL_MENU_CATEGORIES; ++category) {
        // Under this order the clothes are at the very back and the hat at the very front. The
        // comparisons allow equality because each of them also meets itself in the loop.
        EXPECT_GE(place(category), place(ID_MENU_CATEGORY_CLOTHES));
        EXPECT_LE(place(category), place(ID_MENU_CATEGORY_HATS));
    }
    // An order never saved gives the basic one: the hat in front, the face at the back.
    record.avatarLayers.fill(-1);
    // One entry among -1s is no whole order, so the basic one is used in full.
    record.avatarLayers[3] = ID_MENU_CATEGORY_FACE;
    // The scene is already open, so the profile has to be told to read the record again.
    m_editor->profileAvatarScript->LoadProfileAvatar();
    EXPECT_LT(place(ID_MENU_CATEGORY_FACE), place(ID_MENU_CATEGORY_CLOTHES));
    EXPECT_GT(place(ID_MENU_CATEGORY_HATS), place(ID_MENU_CATEGORY_EYEWEAR));
}

TEST_F(AvatarLegacyTest, TheLayerToolPutsItsPreviewAboveTheStripWhenItIsHigher) {
    Open();
    AssetsEditor& tool = *Scenes::FindComponent<AssetsEditor>();
    // Two steps down from the top layer, 7, put the sprite on layer 5.
    for (int step = 0; step < 2; ++step) tool.changeLayer(-1);
    tool.SetLayer(3);
    // Layer 5 is above the strip's layer, 3, so the preview has to count the strip itself as well:
    // 5 + 1 = 6.
    EXPECT_EQ(tool.GetSiblingIndex(), 6);
    for (int step = 0; step < 3; ++step) tool.changeLayer(-1);
    tool.SetLayer(3);
    // Three more steps lead to layer 2, below the strip, where the index is the layer itself.
    EXPECT_EQ(tool.GetSiblingIndex(), 2);
    // An id beyond the list works on the last sprite.
    tool.id = 9999;
    tool.changeLayer(-1);
    EXPECT_EQ(tool.id, int(tool.assets.size()) - 1);
    // The step went to the last sprite and took it from 7 to 6, so the steps made on the earlier
    // sprite were not counted for it.
    EXPECT_EQ(tool.Layer(tool.id), AssetsEditor::TOP_LAYER - 1);
}

TEST_F(AvatarLegacyTest, SwitchingGenderAndBackKeepsEachGendersFace) {
    Open();
    Step("Right", 3);
    Tap(At("Controls/Gender/Female"));
    Run(0.5f);
    EXPECT_EQ(Total(), "10");
    Step("Right");
    // The female list starts at its own first face, so one step gives 1, whatever the male face
    // stands at.
    EXPECT_EQ(Avatar().CurrentAvatar()[ID_AVATAR_CATEGORY_FACE_FEMALE], 1);
    Tap(At("Controls/Gender/Male"));
    Run(0.5f);
    EXPECT_EQ(Total(), "11");
    // Male face 3, reached before the switch, is shown as 4.
    EXPECT_EQ(Value(), "4");
    // The flag stays set after switching back, so it tells that the gender was changed and not
    // that it differs now.
    EXPECT_TRUE(Avatar().GetChangeGenderFlag());
    // The button of the gender shown does nothing.
    Tap(At("Controls/Gender/Male"));
    Run(0.3f);
    EXPECT_EQ(Avatar().Gender(), ID_GENDER_MALE);
}

} // namespace
} // namespace Quorvel::Casino::Legacy

namespace Quorvel::Casino::Legacy {
namespace {

TEST_F(AvatarLegacyTest, TheStripHandsOutACategorysCellsAndTellsWhatIsNearEnoughToDraw) {
    Open();
    CharacterCustomizationAssets& strip = Strip();
    // The flag picks the row: true gives the upper cells and false the bottom ones, with as many
    // cells in each.
    const std::vector<Ref<Object>> upper = strip.GetAssetsItemsGameObjects(ID_MENU_CATEGORY_BEARD, true);
    const std::vector<Ref<Object>> bottom = strip.GetAssetsItemsGameObjects(ID_MENU_CATEGORY_BEARD, false);
    ASSERT_FALSE(upper.empty());
    ASSERT_EQ(upper.size(), bottom.size());
    EXPECT_NE(upper[0].Get(), bottom[0].Get());
    EXPECT_EQ(upper[0]->Find<CharacterCustomizationItem>()->GetId(), 0);
    // An id one past the last category, or below the first, gives an empty list.
    EXPECT_TRUE(strip.GetAssetsItemsGameObjects(TOTAL_MENU_CATEGORIES, true).empty());
    EXPECT_TRUE(strip.GetAssetsItemsGameObjects(-1, false).empty());

    const float d = strip.Spacing();
    // At a spacing of 0 the distances below would all be 0 and tell nothing about the limit.
    ASSERT_GT(d, 0);
    EXPECT_TRUE(strip.IsInLimitDistanceForRender(0));
    // The distance counts the same on either side of the centre. At 2.5 spacings a cell is still
    // drawn, at 2.6 no longer.
    EXPECT_TRUE(strip.IsInLimitDistanceForRender(-2.5f * d));
    EXPECT_FALSE(strip.IsInLimitDistanceForRender(2.6f * d));

    // One alpha for a row, or for both rows at once.
    CharacterCustomizationItem::SetCanvasGroupArrayAlpha(bottom, 0.3f);
    for (const Ref<Object>& cell : bottom) EXPECT_FLOAT_EQ(cell->Alpha(), 0.3f);
    // Sets 0 and not 0.3 again, so that the bottom row has to change too for the loop below to
    // hold.
    CharacterCustomizationItem::SetCanvasGroupArrayAlpha({upper, bottom}, 0);
    for (const auto* row : {&upper, &bottom})
        for (const Ref<Object>& cell : *row) EXPECT_FLOAT_EQ(cell->Alpha(), 0);
}

} // namespace
} // namespace Quorvel::Casino::Legacy
