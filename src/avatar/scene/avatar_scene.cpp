/*
 * Builds the avatar editor as a tree of objects and hands its components the parts they work with.
 * BuildCharacterCustomizationScene adds the controller, the avatar layers and the clash check,
 * then passes them to local builders, each of which makes one area of the screen and writes its
 * objects straight into the components' fields. The order counts: BuildStage yields the content
 * rectangle and the browser that later steps dereference, and BuildWarning sets the warning that
 * the presets take over. Tab, slot, row and preset numbers double as array indices in the
 * components, so a builder's loop order is part of the contract.
 */
#include "avatar/scene/avatar_scene.h"

#include "avatar/badges/character_customization_item_navigation.h"
#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/layers/character_customization_avatar_layers.h"
#include "avatar/presets/character_customization_presets.h"
#include "avatar/warning/char_custom_assets_collision.h"
#include "avatar/warning/colliding_asset_script.h"
#include "core/avatar/avatar_view.h"
#include "core/defs/sorting_order.h"
#include "engine/ui/control.h"
#include "engine/ui/mask.h"
#include "kit/buttons.h"
#include "lobby/scene/screen_frame.h"

#include <fmt/core.h>

namespace Quorvel::Casino {
namespace AvatarEditorScene {
namespace {

using Controller = CharacterCustomizationController;
using Category = Controller::Category;
using namespace CharacterCustomizationDefs;

// Positions are measured from the middle, so what shows across the canvas lies between -1920 and
// 1920.
constexpr float WIDTH = 3840;
/// The side of the avatar's square frame.
constexpr float FRAME = 1050;
constexpr Vec2 STAGE_AT{0, 250};
// The heights are centres on the page. The controls, 330 high, span -635 to -305 and the tab bar,
// 250 high, spans -940 to -690, which leaves 55 between them. The stage reaches down to 250 - 650
// = -400, so the controls overlap its lowest 95.
constexpr float CONTROLS_Y = -470;
constexpr float TABS_Y = -815;
// Indexed by tab number. BuildTabs reads this table, TAB_ICONS and MENU_CATEGORIES_NAME with one
// index, so a tab that is added or moved must change in all of them alike.
constexpr std::array TAB_KEYS{"avatar_face",    "avatar_hairstyle", "avatar_beard",      "avatar_eyewear",
                              "avatar_clothes", "avatar_hats",      "avatar_accessories"};
/// The item that stands for each tab on its button.
constexpr std::array TAB_ICONS{10, 7, 12, 3, 2, 4, 4};

// The star follows the badge's size: a side of 150 gives a star of 84.
Object& AddNewMark(Object& parent, std::string name, Vec2 at, float side) {
    Object& mark = AddPicture(parent, std::move(name), "kit/badge", at, {side, side}).Owner();
    AddIcon(mark, "Star", "icon/star", {0, 0}, side * 0.56f, Palette::IVORY);
    return mark;
}

// The browser can only be made once the carousel exists, so it is handed back through
// `browserOut`, which the caller passes in as null and dereferences right after this returns.
void BuildStage(Object& page, Controller& editor, CharacterCustomizationAvatarLayers& layers,
                AvatarItemBrowser*& browserOut) {
    Object& stage = AddGroup(page, "Stage", STAGE_AT, {WIDTH, 1300});
    // Clips the carousel's outer slots, whose places lie partly or wholly beyond the stage.
    stage.Add<Mask>();
    // Swipes are read from the finger itself; this only keeps them off what lies behind.
    stage.Add<EventTrigger>();
    editor.m_contentRect = stage;
    editor.m_masks[0] = stage;

    Object& shadows = AddLayer(stage, "Shadows");
    // The glows start invisible. They are made before the avatar so that they lie behind it.
    shadows.SetAlpha(0);
    AddGlow(shadows, "Spot", {0, 80}, {1700, 1500}, Color::Hex(0x9d8cff, 0.55f));
    AddGlow(shadows, "Warm", {0, 260}, {900, 800}, Color::Hex(0xffd98a, 0.25f));
    editor.m_shadows = shadows;

    Object& avatar = AddGroup(stage, "Avatar", {0, 0}, {FRAME, FRAME});
    for (int tab = 0; tab < Controller::TABS; ++tab) {
        // One full-frame picture for each tab, all at the same place, so that together they make
        // up the avatar. They start with no sprite. The controller keeps the image and the layers
        // keep its owner, so both work on the same object.
        Image& image = AddPicture(avatar, std::string(MENU_CATEGORIES_NAME[tab]), {}, {0, 0}, {FRAME, FRAME});
        editor.m_selected[tab] = image;
        layers.m_selected[tab] = image.Owner();
    }
    Object& carousel = AddGroup(avatar, "Carousel", {0, 0}, {FRAME, FRAME});
    carousel.SetBlocksInput(false);
    for (int slot = 0; slot < AvatarItemBrowser::SLOTS; ++slot) {
        const int away = std::abs(slot - 3);
        // Slot 3 is the centre, and the others spread out, rise and shrink with their distance
        // from it. Slot 4 stands at {750, 20} with scale 0.85; slot 0 stands at {-2250, 60} with
        // scale 0.55, where its right edge, near -1961, is still outside the stage's left edge at
        // -1920.
        Object& rect = AddGroup(carousel, fmt::format("Slot{}", slot), {750.0f * float(slot - 3), 20.0f * float(away)},
                                {FRAME, FRAME});
        rect.SetScale(1 - 0.15f * float(away));
        AddPicture(rect, "Dummy", "avatar/mannequin", {0, 0}, {FRAME, FRAME});
        AddPicture(AddGroup(rect, "Item", {0, 0}, {FRAME, FRAME}), "Picture", {}, {0, 0}, {FRAME, FRAME});
        // Added last so that it lies over the mannequin and the item. BuildNavigation looks the
        // mark up by this very name.
        AddNewMark(rect, "NewMark", {300, 330}, 150);
    }
    // The browser sits on the carousel itself, and BuildNavigation relies on that: it takes the
    // slots as the owner's children by index, so nothing may be added to the carousel ahead of
    // them.
    AvatarItemBrowser& browser = carousel.Add<AvatarItemBrowser>();
    editor.m_browser = browser;
    layers.m_browser = browser;
    browserOut = &browser;
}

void BuildSwatches(Object& controls, AvatarItemBrowser& browser, Controller& editor) {
    // Five swatches, the most that an item has, fit between the step buttons and the randomize button.
    Object& swatches = AddGroup(controls, "Swatches", {940, 0}, {840, 200});
    // The group spans 520 to 1360, exactly from the right edge of the last step button (445 + 75)
    // to the left edge of the randomize button (1575 - 215). Five swatches of 150 take 750 of its
    // 840, which leaves 90 for the gaps.
    browser.m_colorVariantSelector = swatches;
    editor.m_masks[1] = swatches;
    // A recipe and not an object: the browser calls it with a parent whenever it needs a swatch.
    // It captures nothing, so it can outlive this function.
    browser.m_colorVariantPrefab = [](Object& parent) -> Object& {
        FacedButton& swatch = AddPressable(parent, "Swatch", {0, 0}, {150, 150});
        // The gold ring is 176 wide against the swatch's 150, so 13 of it shows on each side. It
        // goes to the first place among the children to lie behind the face.
        Object& selected =
            AddPicture(swatch.Owner(), "Selected", "kit/ring", {0, 0}, {176, 176}, Palette::GOLD).Owner();
        selected.SetAsFirstSibling();
        AddPicture(selected, "White", "kit/ring", {0, 0}, {112, 112}, Color::Hex(0x8e84c0));
        AddPicture(*swatch.face, "Rim", "kit/round_gold", {0, 0}, {150, 150});
        AddPicture(*swatch.face, "Colour", "kit/circle", {0, 0}, {118, 118});
        AddPicture(*swatch.face, "Gloss", "kit/shine", {-12, 22}, {82, 46}, WHITE.WithAlpha(0.45f));
        return swatch.Owner();
    };
    // The colour is what the swatch's button tints.
    browser.m_genderButtonParent = AddGroup(controls, "Gender", {880, 0}, {600, 200});
    // Makes both gender buttons in one go, with the male one as the pair's first child and the
    // female one as its second.
    browser.m_genderButtonPrefab = [](Object& parent) -> Object& {
        Object& pair = AddGroup(parent, "Pair", {0, 0}, {600, 200});
        for (const auto& [name, icon, x] :
             {std::tuple{"Male", "icon/male", -140.0f}, {"Female", "icon/female", 140.0f}}) {
            FacedButton& button = AddPressable(pair, name, {x, 0}, {190, 190});
            // The look is made on the face and then moved to the button without keeping its world
            // position, so its offset of {0, 0} now counts from the button's own centre.
            Object& look = AddPicture(*button.face, "Look", "kit/round_violet", {0, 0}, {190, 190}).Owner();
            AddIcon(look, "Icon", icon, {0, 0}, 110, Palette::IVORY);
            // The look is the button's first child, whose alpha marks the chosen gender.
            look.SetParent(button.Owner(), false);
            look.SetAsFirstSibling();
            button.face->SetAsLastSibling();
        }
        return pair;
    };
}

// Lays the step buttons out evenly around the counter. The pill ends at 150, the inner button
// spans 190 to 360 and the outer one 370 to 520, with the same on the left.
void BuildSteps(Object& controls, AvatarItemBrowser& browser) {
    Object& steps = AddGroup(controls, "Steps", {0, 0}, {1100, 200});
    struct Step {
        const char* name;
        float x;
        const char* icon;
        int arrows;
    };
    // The order is the one in which the browser finds them in m_stepButtons, from far left to far
    // right. `arrows` only picks the look here; it is not passed on to the browser.
    constexpr std::array<Step, 4> STEPS{{{"Left2", -445, "icon/left", 2},
                                         {"Left1", -275, "icon/left", 1},
                                         {"Right1", 275, "icon/right", 1},
                                         {"Right2", 445, "icon/right", 2}}};
    for (int index = 0; index < 4; ++index) {
        const Step& step = STEPS[index];
        const bool twice = step.arrows == 2;
        FacedButton& button = AddRoundButton(steps, step.name, step.icon, {step.x, 0}, twice ? 150 : 170,
                                             twice ? Tone::Violet : Tone::Gold);
        if (twice) {
            // The double arrow is the button's own icon moved left plus a copy moved right, 28
            // apart. The first is shrunk by its scale and the copy by its size, so the factor 0.8
            // has to be the same in both lines.
            button.icon->Owner().SetScale(0.8f).SetAnchoredX(-14);
            AddIcon(*button.face, "Again", step.icon, {14, 0}, button.icon->Owner().Size().x * 0.8f,
                    button.icon->GetColor());
        }
        browser.m_stepButtons[index] = button;
    }
    Object& well = AddPicture(steps, "Counter", "kit/pill", {0, 0}, {300, 120}).Owner();
    browser.m_counter = AddLabel(well, "Value", "", {0, 0}, {250, 90}, Styles::Gold(60));
}

void BuildPresets(Object& page, Object& controls, Controller& editor, AvatarItemBrowser& browser,
                  CharacterCustomizationPresets& presets) {
    // 1. The preset button names the preset worn, one name for each, and opens the list.
    Object& bar = AddGroup(controls, "Presets", {-1370, 0}, {1000, 200});
    presets.m_controller = editor;
    presets.m_presetButtonPosIn = 0;
    presets.m_presetButtonPosOut = -600;
    FacedButton& button = AddButton(bar, "Preset", {.at = {-210, 0}, .size = {440, 150}});
    presets.m_presetButton = button;
    // The names lie on top of one another in the same spot, each as its own object, so that one
    // can be shown by switching objects and not by changing text.
    for (int preset = 0; preset < CharacterCustomizationPresets::PRESETS; ++preset)
        presets.m_presetName[preset] =
            AddLabel(*button.face, fmt::format("Name{}", preset + 1), Tr(fmt::format("avatar_preset_{}", preset + 1)),
                     {-30, 0}, {310, 90}, Styles::Heading(54))
                .Owner();
    AddIcon(*button.face, "Open", "icon/up", {165, 0}, 56, Palette::GOLD);

    // 2. Save, and the grey cover that stands over it while the look cannot be saved, as during a clash.
    FacedButton& save =
        AddButton(bar, "Save",
                  {.text = Tr("avatar_save"), .at = {220, 0}, .size = {390, 150}, .tone = Tone::Green, .textSize = 56});
    presets.m_savePresetButton = save;
    // Has the place and size of the save button and is made after it, so it hides the button
    // completely while it is active.
    Object& cover = AddGroup(bar, "SaveCover", {220, 0}, {390, 150});
    AddPicture(cover, "Plate", "kit/button_grey", {0, 0}, {390, 150});
    TextStyle muted = Styles::Heading(56);
    muted.color = Palette::LAVENDER;
    AddLabel(cover, "Text", Tr("avatar_save"), {0, 0}, {350, 100}, muted).Owner();
    presets.m_savePresetInactive = cover;

    // 3. The open list rises from the bar over a shade; a tap on the shade closes it.
    Object& overlay = AddBlocker(page, "PresetOverlay", Palette::SHADE).Owner();
    // Made on the page after the stage, the controls, the tabs and the warning, so the shade lies
    // over all of them. The list comes after the shade and so stays above it.
    overlay.Stretch({-200, -200});
    // Closed means both inactive and transparent, so that opening can fade in from nothing.
    overlay.SetActive(false).SetAlpha(0);
    presets.overlay = overlay;
    overlay.Add<Button>().onClick.Connect(presets, &CharacterCustomizationPresets::HideDropdownMenu);

    Object& list = AddPanel(page, "PresetList", {-1560, 10}, {660, 900}).Owner();
    // With the pivot at the bottom edge, the anchored height is where the list stands: -470 + 100
    // = -370. From there its 900 reach up to 530. The height given to AddPanel is replaced here.
    list.SetPivot({0.5f, 0}).SetAnchoredY(CONTROLS_Y + 100);
    list.SetActive(false);
    presets.dropdownMenu = list;
    for (int preset = 0; preset < CharacterCustomizationPresets::PRESETS; ++preset) {
        // Rows are 165 apart for buttons of 150, with preset 0 on top at 330 and preset 2 at the
        // panel's middle. The check mark of each row uses the same formula and must move with it.
        FacedButton& entry = AddButton(list, fmt::format("Preset{}", preset + 1),
                                       {.text = Tr(fmt::format("avatar_preset_{}", preset + 1)),
                                        .at = {-40, 165.0f * float(2 - preset)},
                                        .size = {480, 150},
                                        .textSize = 52});
        // The number is captured by value because the loop variable is gone by the time of the
        // tap. `presets` is captured by reference, which holds because it is a component of the
        // controls and not a local of this function.
        entry.onClick.Connect(presets, [&presets, preset] { presets.PressedItem(preset); });
        presets.presetItemSelector[preset] = AddIcon(list, fmt::format("Chosen{}", preset + 1), "icon/check",
                                                     {255, 165.0f * float(2 - preset)}, 76, Palette::GOLD)
                                                 .Owner();
    }
    (void)browser;
}

// Builds the clash panel once, with every row it may need, all switched off.
// CharCustomAssetsCollision::SetCount later decides how many rows show, where they stand and how
// wide the panel is.
void BuildWarning(Object& page, Controller& editor, CharCustomAssetsCollision& collision) {
    collision.m_controller = editor;
    // A low panel in the top right corner, above the heads of the mannequins beside the avatar: the heading on top,
    // the worn items and the button that takes them off in one row under it.
    Object& warning = AddGroup(page, "Warning", {1270, 780}, {0, 0});
    warning.SetActive(false);
    collision.m_warning = warning;
    // The width is 660 plus 190 for each item. The button and its gap take 470 of the 660, which
    // leaves a margin of 95 on each side, and one item gives 850, the width the panel starts with.
    // An item is 170 wide, so 20 remain between neighbours.
    collision.bgMinWidth = 660;
    collision.bgItemWidth = 190;
    Image& bg = AddPanel(warning, "Panel", {0, 0}, {850, 350});
    collision.bg = bg.Owner();
    Object& info = AddGroup(warning, "Info", {0, 88}, {800, 110});
    AddIcon(info, "Icon", "icon/warning", {-330, 0}, 100, Palette::GOLD);
    AddLabel(info, "Text", Tr("avatar_clash"), {60, 0}, {640, 100}, Styles::Heading(50));
    collision.info = info;
    Object& rows = AddGroup(warning, "Rows", {0, -75}, {1800, 180});
    for (int row = 0; row < CharCustomAssetsCollision::ROWS; ++row) {
        Object& holder = AddPicture(rows, fmt::format("Row{}", row + 1), "kit/well", {0, 0}, {170, 170}).Owner();
        holder.SetActive(false);
        CollidingAssetScript& script = holder.Add<CollidingAssetScript>();
        // Each row holds a view for every tab but the first, so content 0 belongs to tab 1, the
        // hairstyle. SetAsset counts contents from the hairstyle category in the same way; the two
        // must stay in step.
        for (int content = 0; content < 6; ++content) {
            AvatarView& view = AvatarView::AddTo(holder, std::string(MENU_CATEGORIES_NAME[content + 1]), {0, 0}, 156);
            view.Owner().SetActive(false);
            script.contents[content] = view;
        }
        collision.items[row] = holder;
    }
    // The third of the controller's masks, after the stage and the swatches.
    editor.m_masks[2] = rows;
    rows.Add<Mask>();
    FacedButton& remove = AddButton(warning, "Remove",
                                    {.text = Tr("avatar_remove"),
                                     .icon = "icon/trash",
                                     .at = {0, -75},
                                     .size = {440, 150},
                                     .tone = Tone::Red,
                                     .textSize = 50});
    remove.onClick.Connect(collision, &CharCustomAssetsCollision::PressedBtnRemove);
    collision.removeButton = remove.Owner();
}

// Builds the bar as it looks with tab 0 open, so it is right before the controller has moved
// anything.
void BuildTabs(Object& page, Controller& editor, CharacterCustomizationItemNavigation& navigation) {
    Object& bar = AddPanel(page, "TabBar", {0, TABS_Y}, {2800, 250}, "kit/panel_soft").Owner();
    // Made before the tabs so that it lies behind their icons. Three steps left of the middle is
    // the place of tab 0.
    Object& highlight =
        AddPicture(bar, "Highlight", "kit/button_gold", {-3 * Controller::k_tabStep, 0}, {400, 200}).Owner();
    editor.m_tabButton = highlight;
    for (int tab = 0; tab < Controller::TABS; ++tab) {
        const std::string name(MENU_CATEGORIES_NAME[tab]);
        Object& holder = AddGroup(bar, name, {(float(tab) - 3) * Controller::k_tabStep, 0}, {360, 200});
        Button& button = holder.Add<Button>();
        const bool open = tab == 0;
        // An open tab moves its icon left to make room for the label and its badge further right;
        // a closed one has the icon in the middle. The label of a closed tab stays active and is
        // only transparent.
        AvatarView& icon = AvatarView::AddTo(holder, "Icon", {open ? -140.0f : 0.0f, 0}, 124);
        icon.ShowItem(tab, TAB_ICONS[tab]);
        Object& label = AddLabel(holder, "Label", Tr(TAB_KEYS[tab]), {60, 0}, {230, 80}, Styles::Heading(48)).Owner();
        label.SetAlpha(open ? 1 : 0);
        Object& badge = AddPicture(holder, "Badge", "kit/badge", {open ? 160.0f : 110.0f, 0}, {90, 90}).Owner();
        badge.SetActive(false);
        AddLabel(badge, "Value", "", {0, 0}, {70, 60}, Styles::Plain(48));
        editor.m_tabButtons[tab] = button;
        navigation.m_categoryItemsNotification[tab] = badge;
    }
}

// Must follow BuildStage, since it collects the marks that were put into the slots there. The
// button belongs to the stage and is made after the carousel, so it lies above the items.
void BuildNavigation(Object& stage, CharacterCustomizationItemNavigation& navigation, AvatarItemBrowser& browser) {
    FacedButton& button = AddRoundButton(stage, "NextNew", "icon/star", {1700, -450}, 170, Tone::Gold);
    navigation.m_buttonItemNavigation = button;
    navigation.m_buttonItemNavigationIcon = button.icon->Owner();
    navigation.m_buttonItemNavigationValue =
        AddLabel(*button.face, "Value", "", {0, -52}, {120, 60}, Styles::Outlined(48));
    navigation.m_browser = browser;
    for (int slot = 0; slot < AvatarItemBrowser::SLOTS; ++slot)
        navigation.m_scrollingItemsNotifications[slot] = browser.Owner().Child(slot).Child("NewMark");
}

} // namespace
} // namespace AvatarEditorScene

void BuildCharacterCustomizationScene(Scene& scene) {
    using namespace AvatarEditorScene;
    // 1. The lobby screen's frame with the player's money, and the controller with one category for each tab.
    Object& canvas = scene.AddCanvas("CharacterCustomization", SortingOrder::LOBBY_SCREEN, WIDTH);
    // The controller comes first because the frame is built around it.
    Controller& editor = canvas.Add<Controller>();
    const LobbyScreenFrame frame = AddLobbyScreenFrame(canvas, editor, Tr("avatar_title"), "venue/backdrop_0");
    editor.m_total = frame.total;
    editor.m_diamonds = frame.diamonds;
    // Pushed in tab order, so that a category's index is its tab number.
    for (int tab = 0; tab < Controller::TABS; ++tab)
        editor.m_categories.push_back(AvatarItemCategory::Of(Category(tab)));

    // 2. The avatar's layers and the clash check, which the stage's parts and the controller call.
    Object& page = frame.page;
    // The components that the stage's parts refer to live on objects that are never switched off.
    CharacterCustomizationAvatarLayers& layers = page.Add<CharacterCustomizationAvatarLayers>();
    CharCustomAssetsCollision& collision = page.Add<CharCustomAssetsCollision>();
    layers.m_controller = editor;
    layers.m_assetsCollision = collision;
    editor.m_avatarLayers = layers;
    editor.m_assetsCollision = collision;

    // 3. The stage with the avatar and the carousel of items, and the way to the next new item.
    AvatarItemBrowser* browser = nullptr;
    BuildStage(page, editor, layers, browser);
    // Lives on the stage, which exists only from BuildStage on.
    CharacterCustomizationItemNavigation& navigation =
        editor.m_contentRect->Add<CharacterCustomizationItemNavigation>();
    navigation.m_controller = editor;
    browser->m_itemNavigation = navigation;
    collision.m_browser = *browser;
    collision.m_avatar = layers;

    // 4. The controls under the stage, the tabs and the clash warning.
    Object& controls = AddPanel(page, "Controls", {0, CONTROLS_Y}, {3700, 330}).Owner();
    BuildSwatches(controls, *browser, editor);
    BuildSteps(controls, *browser);
    // Its left edge, 1360, is where the swatches end, so a wider button would run into the fifth
    // swatch.
    FacedButton& randomize = AddButton(
        controls, "Randomize",
        {.text = Tr("avatar_randomize"), .icon = "icon/dice", .at = {1575, 0}, .size = {430, 150}, .textSize = 50});
    editor.m_buttonRandomize = randomize;
    BuildNavigation(*editor.m_contentRect, navigation, *browser);
    BuildTabs(page, editor, navigation);
    BuildWarning(page, editor, collision);

    // 5. The presets last, as they speak to nearly everything above.
    CharacterCustomizationPresets& presets = controls.Add<CharacterCustomizationPresets>();
    BuildPresets(page, controls, editor, *browser, presets);
    // The presets share the warning object of the clash check, which is set only once BuildWarning
    // has run.
    presets.warning = collision.m_warning;
    editor.m_presets = presets;
    browser->m_presets = presets;
    // Closes the circle: the clash check switches saving on and off through the presets, while the
    // presets themselves needed the finished warning.
    collision.m_preset = presets;
}

} // namespace Quorvel::Casino
