/*
 * Drives the avatar editor through a lobby: the fixture opens it with the lobby's own button, then
 * taps and drags its controls by object path and lets simulated time pass until moves and fades
 * are over. What comes of it is read from the page's labels, from the worn items in the player's
 * data and from the portrait in the lobby, which follow an edit at different moments. Open has to
 * come before anything that touches the page, since the helpers reach it through the editor stored
 * there. The waits matter as much as the taps, because a tap in the middle of a move is dropped.
 */
#include "avatar/badges/character_customization_item_navigation.h"
#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/layers/character_customization_avatar_layers.h"
#include "avatar/presets/character_customization_presets.h"
#include "avatar/scene/avatar_scene.h"
#include "avatar/warning/char_custom_assets_collision.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/lobby_avatar.h"
#include "core/avatar/read_csv.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/bare_lobby.h"

namespace Quorvel::Casino {
namespace {

using namespace CharacterCustomizationDefs;
using Category = CharacterCustomizationController::Category;

class AvatarEditorTest : public BareLobbyTest {
protected:
    AvatarEditorTest() {
        // Ties the scene's name to its builder before the lobby opens, so the name is known by the
        // time a test presses the avatar button.
        Scenes::Register("SceneCharacterCustomization", BuildCharacterCustomizationScene);
        OpenLobby();
    }

    // Takes the editor from whatever screen the lobby holds as current, so the wait has to cover
    // the whole opening first.
    CharacterCustomizationController& Open() {
        m_lobby->PressedBtnAvatar();
        Run(1.6f);
        m_editor = m_lobby->CurrentLobbyScreen->Owner().Get<CharacterCustomizationController>();
        return *m_editor;
    }
    // Paths in the tests start below the editor's Page object, so "Stage" stands for "Page/Stage"
    // under its content.
    Object& Page(const std::string& path) const { return m_editor->m_content->Child("Page/" + path); }
    AvatarItemBrowser& Browser() const { return *m_editor->m_browser; }
    std::string Counter() const { return Page("Controls/Steps/Counter/Value").Get<Label>().Text(); }
    // Judged by the cover over the button: saving is on offer when the cover is inactive.
    bool SaveOffered() const { return !Page("Controls/Presets/SaveCover").IsActiveSelf(); }
    void OpenTab(Category tab) {
        // The tab's object bears its category's name, so the enum's values have to follow the
        // order of MENU_CATEGORIES_NAME.
        Tap(Page(std::string("TabBar/") + std::string(MENU_CATEGORIES_NAME[int(tab)])));
        Run(0.4f);
    }
    void StepRight(int times = 1) {
        for (int step = 0; step < times; ++step) {
            Tap(Page("Controls/Steps/Right1"));
            // Each step must come to rest before the next tap; without the wait, StepRight(3)
            // could move fewer than three items.
            Run(0.35f);
        }
    }
    // The pair is item and colour variant, with -1 for no variant. It comes from the player's data
    // and not from the page, so it shows an edit before it is saved.
    std::array<int, 2> Worn(Category tab) const { return *AvatarEditor::SetupOf(The::Data(), int(tab)); }
    float LayerAlpha(Category tab) const { return m_editor->m_selected[int(tab)]->Owner().Alpha(); }
    // A larger index is nearer the front; the tests compare two of these to tell which layer
    // covers the other.
    int LayerIndex(Category tab) const { return m_editor->m_selected[int(tab)]->Owner().SiblingIndex(); }

    Ref<CharacterCustomizationController> m_editor;
};

TEST_F(AvatarEditorTest, ANewPlayerStartsOnTheMaleFacesWithSavingCoveredAndTheSavedLookInTheFirstPreset) {
    The::Data().Clothes = {1, 2};
    // The fixture's lobby was opened before these clothes were set, so start-up has to run over
    // them and a new lobby has to open.
    Restart();
    OpenLobby();
    Open();
    EXPECT_EQ(Counter(), "1 / 11");
    EXPECT_FALSE(SaveOffered());
    // The preset that opening applies was filled at start-up, so nothing is lost.
    EXPECT_EQ(Worn(Category::Clothes), (std::array{1, 2}));
    // The joined list of faces has the ten female ones first, 0 to 9, so 10 is the first male
    // face. The counter above numbers the faces of one gender only, hence 1 of 11.
    EXPECT_EQ(Worn(Category::Face), (std::array{10, -1}));
    // The variant shows as a tint on the layer's image, so this tells that variant 2 arrived and
    // not just item 1.
    EXPECT_EQ(m_editor->m_selected[int(Category::Clothes)]->GetColor(), Color::Hex(0x1882bb));

    OpenTab(Category::Hats);
    EXPECT_FLOAT_EQ(m_editor->m_tabButton->AnchoredPosition().x, 2 * CharacterCustomizationController::k_tabStep);
    EXPECT_EQ(Counter(), "1 / 16");
    EXPECT_FALSE(SaveOffered());
}

TEST_F(AvatarEditorTest, BadSavedItemsAndVariantsAreMendedAtStartUp) {
    // Three kinds of damage: an item past the end of the 16 hats, a good hairstyle with a variant
    // it lacks, and no face at all.
    The::Data().Hats = {99, 0};
    The::Data().Hairstyle = {7, 9};
    The::Data().Face = {-1, -1};
    The::SaveData();
    Restart();
    // A bad item loses both of its numbers, while a bad variant costs only the variant: hairstyle
    // 7 stays on. A missing face turns into the first male one.
    EXPECT_EQ(The::Data().Hats, (std::array{-1, -1}));
    EXPECT_EQ(The::Data().Hairstyle, (std::array{7, -1}));
    EXPECT_EQ(The::Data().Face, (std::array{TOTAL_FEMALE_FACES, -1}));
    EXPECT_EQ(The::PlayerManager().DataAvatar.avatar[0][ID_AVATAR_CATEGORY_HAIRSTYLE], 7);
    // The preset's colour table holds 0 where the worn pair says -1, so the two can't be compared
    // number for number.
    EXPECT_EQ(The::PlayerManager().DataAvatar.avatarSelectedColors[0][ID_ASSETS_CATEGORY_HAIRSTYLE], 0);
}

TEST_F(AvatarEditorTest, AColourAloneCanBeSavedAndReachesThePortrait) {
    Open();
    OpenTab(Category::Clothes);
    StepRight();
    Run(1);
    // Saves the item first, so that the colour is the only thing left to save after the swatch is
    // tapped.
    Tap(Page("Controls/Presets/Save"));
    Run(0.3f);
    ASSERT_FALSE(SaveOffered());
    Tap(Page("Controls/Swatches/Swatch4"));
    Run(0.3f);
    // Swatch names count from 1 and variants from 0, so Swatch4 is variant 3.
    EXPECT_EQ(Worn(Category::Clothes), (std::array{1, 3}));
    EXPECT_TRUE(SaveOffered());
    Tap(Page("Controls/Presets/Save"));
    Run(0.3f);
    EXPECT_EQ(The::PlayerManager().DataAvatar.avatarSelectedColors[0][ID_ASSETS_CATEGORY_CLOTHES], 3);
    const Object& portrait = m_lobby->Avatar().Owner();
    EXPECT_EQ(portrait.Child("Layers/Clothes").Get<Image>().GetColor(), Color::Hex(0xb8191b));
}

TEST_F(AvatarEditorTest, AnUnsavedEditStaysOffThePortraitUntilSaved) {
    Open();
    OpenTab(Category::Hats);
    StepRight();
    Run(0.5f);
    // The edit is in the worn data at once; only the portrait waits for the save.
    ASSERT_EQ(Worn(Category::Hats)[0], 1);
    const Object& hat = m_lobby->Avatar().Owner().Child("Layers/Hats");
    // A layer that is switched off and one without a sprite both count as no hat.
    EXPECT_FALSE(hat.IsActiveSelf() && hat.Get<Image>().GetSprite());
    Tap(Page("Controls/Presets/Save"));
    Run(0.3f);
    EXPECT_TRUE(hat.IsActiveSelf() && hat.Get<Image>().GetSprite());
}

TEST_F(AvatarEditorTest, ControlsWaitForAMoveAndSwipesForATabSwitch) {
    Open();
    OpenTab(Category::Hairstyle);
    Tap(Page("Controls/Steps/Right2"));
    // Two short steps leave the carousel still moving, so both taps below fall inside the move.
    Step(2);
    ASSERT_TRUE(Browser().IsSwipping());
    Tap(Page("TabBar/Beard"));
    Tap(Page("Controls/Randomize"));
    Run(0.5f);
    EXPECT_EQ(m_editor->CurrentTab(), Category::Hairstyle);
    // Right2 moves two items, from 0 to 2. Still being there, on the same tab, shows that neither
    // the Beard tab nor the random draw got through.
    EXPECT_EQ(Worn(Category::Hairstyle)[0], 2);
    EXPECT_EQ(Counter(), "3 / 27");

    Tap(Page("TabBar/Eyewear"));
    Step(2);
    ASSERT_TRUE(m_editor->switchTabDisabled);
    // At rest this swipe would step to the second item; during the tab switch it is ignored and
    // the counter stays at 1.
    Drag(Page("Stage"), {-400, 0}, 4);
    Run(0.5f);
    EXPECT_EQ(m_editor->CurrentTab(), Category::Eyewear);
    EXPECT_EQ(Counter(), "1 / 9");
}

TEST_F(AvatarEditorTest, ALongJumpEndsOnItsItemWithTheSlotsInTheirPlaces) {
    Open();
    OpenTab(Category::Hairstyle);
    // Noted at rest before the jump, so any drift that piles up over the 26 short steps shows as a
    // difference at the end.
    std::vector<Vec2> places;
    for (int slot = 0; slot < AvatarItemBrowser::SLOTS; ++slot)
        places.push_back(Browser().Slot(slot).AnchoredPosition());
    // 26 steps in a quarter of a second: the middle ones last 2 ms.
    Browser().SwipeToAsset(Category::Hairstyle, 26, 27);
    Run(1);
    EXPECT_EQ(Counter(), "27 / 27");
    EXPECT_EQ(Worn(Category::Hairstyle)[0], 26);
    for (int slot = 0; slot < AvatarItemBrowser::SLOTS; ++slot) {
        EXPECT_EQ(Browser().Slot(slot).AnchoredPosition(), places[slot]) << slot;
        // Slot 3 is the centre at full size and each place away from it takes off 0.15, so slot 1
        // ends at 1 - 0.15 * 2 = 0.7.
        EXPECT_FLOAT_EQ(Browser().Slot(slot).Scale().x, 1 - 0.15f * float(std::abs(slot - 3))) << slot;
    }
}

TEST_F(AvatarEditorTest, AClashFadesTheHairRefusesTabsAndGoesWhenTheHairComesOff) {
    Open();
    OpenTab(Category::Hairstyle);
    // Hairstyle 1 and hat 1 clash. The hair goes on first, so the hat is the item being edited and
    // the hair is the one that fades.
    StepRight();
    OpenTab(Category::Hats);
    StepRight();
    Run(0.2f);
    CharCustomAssetsCollision& collision = *m_editor->m_assetsCollision;
    ASSERT_TRUE(collision.IsWarning());
    EXPECT_EQ(collision.count, 1);
    EXPECT_FLOAT_EQ(LayerAlpha(Category::Hairstyle), 0.01f);
    // While it clashes the hair is drawn as the face is, under the hat's carousel.
    EXPECT_LT(LayerIndex(Category::Hairstyle), LayerIndex(Category::Beard));
    // The look does differ from the preset, but it can't be saved while it clashes.
    EXPECT_FALSE(SaveOffered());
    OpenTab(Category::Face);
    EXPECT_EQ(m_editor->CurrentTab(), Category::Hats);

    // Stepping back to no hat brings the hair back to its own layer, above the beard.
    Tap(Page("Controls/Steps/Left1"));
    Run(0.6f);
    EXPECT_FALSE(collision.IsWarning());
    EXPECT_FLOAT_EQ(LayerAlpha(Category::Hairstyle), 1);
    EXPECT_GT(LayerIndex(Category::Hairstyle), LayerIndex(Category::Beard));

    // Puts the same hat on again to bring the clash back, this time to end it by the warning's own
    // button.
    StepRight();
    ASSERT_TRUE(collision.IsWarning());
    Tap(Page("Warning/Remove"));
    Run(0.5f);
    // Remove takes off the faded hair, leaving item 0 without a variant, and keeps the hat that
    // was being edited.
    EXPECT_EQ(Worn(Category::Hairstyle), (std::array{0, -1}));
    EXPECT_FALSE(collision.IsWarning());
    EXPECT_EQ(Worn(Category::Hats)[0], 1);
}

TEST_F(AvatarEditorTest, ASecondPresetIsABareFaceAndTheFirstBringsTheSavedLookBack) {
    Open();
    OpenTab(Category::Beard);
    StepRight(3);
    Run(1);
    // Stores the beard in the first preset, where the end of the test looks for it.
    Tap(Page("Controls/Presets/Save"));
    Tap(Page("Controls/Presets/Preset"));
    Run(0.4f);
    Tap(Page("PresetList/Preset2"));
    Run(1);
    EXPECT_EQ(Worn(Category::Beard)[0], 0);
    EXPECT_EQ(Worn(Category::Face)[0], TOTAL_FEMALE_FACES);
    // The Beard tab is still open, so the change of preset has to move its carousel too, back to
    // item 0 and later to item 3.
    EXPECT_EQ(Counter(), "1 / 20");
    Tap(Page("Controls/Presets/Preset"));
    Run(0.4f);
    Tap(Page("PresetList/Preset1"));
    Run(1);
    EXPECT_EQ(Worn(Category::Beard)[0], 3);
    EXPECT_EQ(Counter(), "4 / 20");
}

TEST_F(AvatarEditorTest, ARandomItemThatIsAlreadyCentredStillGetsItsColour) {
    Open();
    OpenTab(Category::Clothes);
    StepRight();
    // Draws until one keeps the T-shirt but changes its colour.
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        Random::Reseed(seed);
        // The probe opens the stream "avatar" right after the reseeding to foretell the editor's
        // draw. This works only if the button then draws the same numbers, so nothing may draw
        // from that stream in between.
        Random probe = Random::Stream("avatar");
        const AvatarEditor::Setup drawn =
            AvatarEditor::RandomSetup(probe, ReadCSV::Conditions(), AvatarEditor::ReadSetup(The::Data()));
        // With the item unchanged the carousel has nowhere to go, so the colour can't arrive by
        // way of a move. Variant 0 is passed over because the T-shirt already has it.
        if (drawn[ID_MENU_CATEGORY_CLOTHES][0] != ID_CLOTHES_TSHIRT || drawn[ID_MENU_CATEGORY_CLOTHES][1] == 0)
            continue;
        Tap(Page("Controls/Randomize"));
        Run(0.6f);
        EXPECT_EQ(Worn(Category::Clothes), drawn[ID_MENU_CATEGORY_CLOTHES]);
        EXPECT_EQ(Worn(Category::Hairstyle), drawn[ID_MENU_CATEGORY_HAIRSTYLE]);
        return;
    }
    // Keeps the test from passing with nothing checked, should no seed give a fitting draw.
    FAIL() << "no draw kept the T-shirt";
}

TEST_F(AvatarEditorTest, NewItemsAreCountedOnTheirTabAndLeadTheCarouselToThem) {
    Open();
    CharacterCustomizationItemNavigation& navigation =
        m_editor->m_contentRect->Get<CharacterCustomizationItemNavigation>();
    Object& badge = Page("TabBar/Hats/Badge");
    EXPECT_FALSE(badge.IsActiveSelf());
    // Marked twice, so that one new hat is left on the badge after the other has been visited.
    navigation.PressedAddMenuCategoryNotification(int(Category::Hats));
    navigation.PressedAddMenuCategoryNotification(int(Category::Hats));
    Run(0.4f);
    ASSERT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(badge.Child("Value").Get<Label>().Text(), "2");
    EXPECT_FLOAT_EQ(Page("TabBar/Hats/Icon").AnchoredPosition().x, 0);

    OpenTab(Category::Hats);
    Run(0.3f);
    Object& next = Page("Stage/NextNew");
    ASSERT_TRUE(next.IsActiveSelf());
    const std::vector<bool>& flags = The::PlayerManager().DataAvatar.menuCategoryHatNotification;
    // Which hats get marked is left to chance, so the test looks up the first one. The carousel
    // stands at 0, which makes that the next new item.
    const int first = int(std::ranges::find(flags, true) - flags.begin());
    Tap(next);
    Run(0.8f);
    EXPECT_EQ(Browser().Index(), first);
    // The flags are held by reference, so this sees the visit clear the mark.
    EXPECT_FALSE(flags[first]);
    EXPECT_EQ(The::PlayerManager().DataAvatar.menuCategoryNotificationsCount[int(Category::Hats)], 1);
    EXPECT_EQ(badge.Child("Value").Get<Label>().Text(), "1");
}

TEST_F(AvatarEditorTest, AFingerStepsOnceItMovesMoreThanTenPixelsSideways) {
    Open();
    OpenTab(Category::Beard);
    // Straight up: however long the drag, without a sideways part it steps nowhere.
    Drag(Page("Stage"), {0, -300}, 3);
    Run(0.4f);
    EXPECT_EQ(Counter(), "1 / 20");
    // A drag to the left goes forward and one to the right goes back, by a single item even over
    // 300 pixels.
    Drag(Page("Stage"), {-300, 0}, 3);
    Run(0.4f);
    EXPECT_EQ(Counter(), "2 / 20");
    Drag(Page("Stage"), {300, 0}, 3);
    Run(0.4f);
    EXPECT_EQ(Counter(), "1 / 20");

    // Behind the open preset list the finger is on the shade: the carousel stays put.
    StepRight(2);
    Tap(Page("Controls/Presets/Preset"));
    Run(0.4f);
    Drag(Page("Stage"), {-300, 0}, 3);
    Run(0.4f);
    EXPECT_EQ(Counter(), "3 / 20");
    // Still the item the two steps led to; a drag that got through would have made it 3.
    EXPECT_EQ(Worn(Category::Beard)[0], 2);
    // Lifting the finger off the shade closes the list, as a tap there does.
    Run(0.2f);
    EXPECT_FALSE(m_editor->m_presets->activeDropdownMenu);
    Tap(Page("Controls/Presets/Preset"));
    Run(0.4f);
    Tap(Page("PresetList/Preset2"));
    Run(1);
    EXPECT_EQ(Counter(), "1 / 20");
    EXPECT_EQ(Worn(Category::Beard)[0], 0);
}

} // namespace
} // namespace Quorvel::Casino
