#include "avatar_legacy/scene/avatar_legacy_scene.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/character_customization_assets_collisions.h"
#include "avatar_legacy/editor/character_customization_controller.h"
#include "avatar_legacy/editor/clash_warning.h"
#include "avatar_legacy/editor/preset_menu.h"
#include "avatar_legacy/profile/profile_avatar_script.h"
#include "avatar_legacy/strip/char_custom_event_trigger_script.h"
#include "avatar_legacy/strip/character_customization_assets.h"
#include "avatar_legacy/tool/assets_editor.h"
#include "core/avatar/avatar_item.h"
#include "core/avatar/avatar_view.h"
#include "core/defs/sorting_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "kit/buttons.h"

#include <fmt/core.h>

namespace Quorvel::Casino::Legacy {
namespace {

using namespace CharacterCustomizationDefs;
using Controller = CharacterCustomizationController;

constexpr float WIDTH = 3840;
/// The side of the avatar's square frame.
constexpr float FRAME = 1000;
constexpr Vec2 STAGE_AT{0, 200};
/// Wide enough for the nearest item on either side.
constexpr Vec2 STAGE_SIZE{2190, 1250};
/// The strip is laid out in its own units, scaled up to the canvas.
constexpr float STRIP_SCALE = 3.5f;
constexpr float SPACING = 200;
constexpr float CELL = FRAME / CharacterCustomizationAssets::ASSET_ITEM_MAX_SCALE / STRIP_SCALE;
constexpr int SCROLLING_ITEMS = Rules::MAX_ASSETS_ITEMS_COUNT;
constexpr float CONTROLS_Y = -500;
constexpr float BAR_Y = -815;
constexpr float TAB_STEP = 420;
constexpr std::array TAB_KEYS{"legacy_face",    "legacy_hairstyle", "legacy_beard",      "legacy_eyewear",
                              "legacy_clothes", "legacy_hats",      "legacy_accessories"};
/// The item that stands for each category on its button.
constexpr std::array TAB_ICONS{10, 7, 12, 3, 2, 4, 4};

Object& AddStar(Object& parent, std::string name, Vec2 at, float side) {
    Object& mark = AddPicture(parent, std::move(name), "kit/badge", at, {side, side}).Owner();
    AddIcon(mark, "Star", "icon/star", {0, 0}, side * 0.56f, Palette::IVORY);
    return mark;
}

Label& AddCountBubble(Object& parent, std::string name, Vec2 at, float side) {
    Object& badge = AddPicture(parent, std::move(name), "kit/badge", at, {side, side}).Owner();
    return AddLabel(badge, "Value", "", {0, 2}, {side * 0.8f, side * 0.66f}, Styles::Plain(side * 0.5f));
}

/// The strip's rows: the items among the avatar's layers, their plates behind the avatar.
void BuildStrip(Object& stage, Object& dynamicItems, CharacterCustomizationAssets& strip,
                CharacterCustomizationAvatar& avatar) {
    // The strip shows each item in two halves: its plate behind the avatar, which takes the taps, and the item itself
    // among the avatar's layers, so that the one at the centre is worn in place.
    // 1. The ring of places that scroll, each with a star for a new item.
    Object& plates = stage.AddChild("Plates").SetScale(STRIP_SCALE).SetBlocksInput(true);
    plates.SetAsFirstSibling();
    Object& content = plates.AddChild("Scrolling");
    for (int k = 0; k < SCROLLING_ITEMS; ++k) {
        const int place = k < SCROLLING_ITEMS / 2 ? k : k - SCROLLING_ITEMS;
        Object& item = content.AddChild(fmt::format("Item{}", k)).At({SPACING * float(place), 0});
        AddStar(item, "NewMark", {CELL * 0.36f, CELL * 0.34f}, 46);
    }
    strip.scrollingItemsContent = content;
    // 2. A row of cells for each category (the catalogue numbers the male faces after the female ones); a cell of
    //    nothing worn gets a cross.
    Object& items = dynamicItems.AddChild("Rows").SetScale(STRIP_SCALE);
    constexpr std::array ROW_NAMES{"FacesMale", "FacesFemale", "Hairstyles", "Beards",
                                   "Eyewears",  "Clothes",     "Hats",       "Accessories"};
    for (int row = 0; row < CharacterCustomizationAssets::ROWS; ++row) {
        const int menu = AvatarCatalogue::MenuCategory(row);
        Object& upper = items.AddChild(ROW_NAMES[row]).SetBlocksInput(false);
        Object& bottom = plates.AddChild(ROW_NAMES[row]);
        strip.assetsItemsCategoryUpper[row] = upper;
        strip.assetsItemsCategoryBottom[row] = bottom;
        for (int i = 0; i < Rules::EntriesOf(row); ++i) {
            const int shown = row == ID_ASSETS_CATEGORY_FACE_MALE ? i + TOTAL_FEMALE_FACES : i;
            Object& cell = upper.AddChild(fmt::format("Cell{}", i)).SetSize({CELL, CELL});
            CharacterCustomizationItem& picture = cell.Add<CharacterCustomizationItem>();
            picture.assetCategory = row;
            picture.avatarScript = avatar;
            Image& item = AddPicture(cell, "Item", AvatarItem::Of(menu, shown).m_sprite, {0, 0}, {CELL, CELL});
            item.SetEnabled(bool(item.GetSprite()));
            picture.picture = item;

            Object& plateCell = bottom.AddChild(fmt::format("Cell{}", i)).SetSize({CELL, CELL});
            CharacterCustomizationItem& plate = plateCell.Add<CharacterCustomizationItem>();
            plate.assetCategory = row;
            plate.avatarScript = avatar;
            Object& look = plateCell.AddChild("Plate").Stretch();
            plate.contentBottomPlate = look;
            plate.contentBottomPlateAsset[0] =
                AddPicture(look, "Round", "kit/round_violet", {0, CELL * 0.1f}, {CELL * 0.62f, CELL * 0.62f}).Owner();
            plate.contentBottomPlateAsset[1] =
                AddPicture(look, "Wide", "kit/well", {0, -CELL * 0.02f}, {CELL * 0.8f, CELL * 0.8f}).Owner();
            AddPicture(look, "Dummy", "avatar/mannequin", {0, 0}, {CELL, CELL});
            // Nothing worn in the category.
            if (!item.GetSprite())
                AddIcon(look, "None", "icon/close", {0, CELL * 0.1f}, CELL * 0.22f, Palette::LAVENDER);
            plateCell.Add<EventTrigger>();
            plateCell.Add<CharCustomEventTriggerScript>().item = plateCell;
        }
    }
}

void BuildColours(Object& controls, CharacterCustomizationAvatar& avatar, Controller& editor) {
    // The colours of the open tab's item, as chips in a window that the arrows turn.
    // 1. Where the chips stand for each number of colours; from five on, four show and the places beyond either end
    //    of the window hold the chips that turn in.
    Object& colours = AddGroup(controls, "Colours", {970, 0}, {1000, 200});
    avatar.colours.assetsColors = colours;
    Object& window = AddGroup(colours, "Window", {0, 0}, {680, 200});
    window.Add<Mask>();
    constexpr float STEP = 165;
    avatar.colours.assetsColorsPosX = {{0},
                                       {-STEP / 2, STEP / 2},
                                       {-STEP, 0, STEP},
                                       {-1.5f * STEP, -STEP / 2, STEP / 2, 1.5f * STEP},
                                       {-1.5f * STEP, -STEP / 2, STEP / 2, 1.5f * STEP, 3 * STEP, -3 * STEP}};
    // 2. The ring round the chosen colour, with its two inner rings, then the chips.
    Object& selector = AddPicture(window, "Selector", "kit/ring", {0, 0}, {176, 176}, Palette::GOLD).Owner();
    avatar.colours.assetsColorsSelector = selector;
    avatar.colours.assetsColorsSelectorHighlighted[0] =
        AddPicture(selector, "OnLight", "kit/ring", {0, 0}, {158, 158}, Color::Hex(0x6a4fc4)).Owner();
    avatar.colours.assetsColorsSelectorHighlighted[1] =
        AddPicture(selector, "OnPale", "kit/ring", {0, 0}, {158, 158}, Palette::GOLD_DARK).Owner();
    for (int chip = 0; chip < CharacterCustomizationAvatar::CHIPS; ++chip) {
        FacedButton& button = AddPressable(window, fmt::format("Chip{}", chip), {0, 0}, {146, 146});
        AddPicture(*button.face, "Rim", "kit/round_gold", {0, 0}, {146, 146});
        avatar.colours.imageAssetsColors[chip] = AddPicture(*button.face, "Colour", "kit/circle", {0, 0}, {114, 114});
        AddPicture(*button.face, "Gloss", "kit/shine", {-12, 22}, {80, 44}, WHITE.WithAlpha(0.45f));
        button.onClick.Connect(editor, [&editor, chip] { editor.PressedAssetsColor(chip); });
        avatar.colours.assetsColorsItems[chip] = button.Owner();
    }
    selector.SetAsLastSibling();
    // 3. The arrows, shown when there are more colours than the window holds.
    Object& arrows = AddGroup(colours, "Arrows", {0, 0}, {1000, 200});
    avatar.colours.assetsColorsArrows = arrows;
    FacedButton& left = AddRoundButton(arrows, "Left", "icon/left", {-430, 0}, 150, Tone::Gold);
    left.onClick.Connect(editor, &Controller::PressedArrowAssetsColorsLeft);
    FacedButton& right = AddRoundButton(arrows, "Right", "icon/right", {430, 0}, 150, Tone::Gold);
    right.onClick.Connect(editor, &Controller::PressedArrowAssetsColorsRight);
    avatar.colours.assetsColorsArrowsLeft = left.Owner();
    avatar.colours.assetsColorsArrowsRight = right.Owner();
}

void BuildGender(Object& controls, CharacterCustomizationAvatar& avatar, Controller& editor) {
    Object& pair = AddGroup(controls, "Gender", {850, 0}, {600, 200});
    avatar.btnChangeGender = pair;
    for (const auto& [name, icon, x, id] : {std::tuple{"Male", "icon/male", -120.0f, ID_GENDER_MALE},
                                            {"Female", "icon/female", 120.0f, ID_GENDER_FEMALE}}) {
        FacedButton& button = AddPressable(pair, name, {x, 0}, {190, 190});
        AddPicture(*button.face, "Plate", "kit/round_violet", {0, 0}, {180, 180});
        AddIcon(*button.face, "Icon", icon, {0, 0}, 100, Palette::IVORY);
        Object& mark = AddPicture(button.Owner(), "Chosen", "kit/ring", {0, 0}, {210, 210}, Palette::GOLD).Owner();
        mark.SetBlocksInput(false);
        editor.btnChangeGender[id] = mark;
        button.onClick.Connect(editor, [&editor, id] { editor.PressedBtnChangeGender(id); });
    }
}

void BuildPresets(Object& canvas, Object& side, Controller& editor, PresetMenu& presets, float shift) {
    // The preset and save buttons stand clear of the controls' bar below them at every aspect.
    // 1. The preset button names the preset worn, one name for each, and opens the list.
    FacedButton& button = AddButton(side, "Preset", {.at = {0, -440}, .size = {520, 150}});
    button.onClick.Connect(editor, &Controller::PressedBtnPreset);
    Object& pressed = AddPicture(*button.face, "Pressed", "kit/button_gold", {0, 0}, {520, 150}).Owner();
    pressed.SetAsFirstSibling();
    presets.presetBgPressed = pressed;
    for (int preset = 0; preset < Controller::PRESETS; ++preset)
        presets.presetValue[preset] =
            AddLabel(*button.face, fmt::format("Name{}", preset + 1), Tr(fmt::format("legacy_preset_{}", preset + 1)),
                     {-30, 0}, {380, 90}, Styles::Heading(54))
                .Owner();
    AddIcon(*button.face, "Open", "icon/down", {205, 0}, 56, Palette::GOLD);

    // 2. Save, and the grey cover that stands over it while the look cannot be saved.
    FacedButton& save = AddButton(side, "Save",
                                  {.text = Tr("legacy_save"),
                                   .icon = "icon/save",
                                   .at = {0, -612},
                                   .size = {520, 150},
                                   .tone = Tone::Green,
                                   .textSize = 54});
    save.onClick.Connect(editor, &Controller::PressedBtnSavePreset);
    Object& cover = AddGroup(side, "SaveCover", {0, -612}, {520, 150});
    AddPicture(cover, "Plate", "kit/button_grey", {0, 0}, {520, 150});
    TextStyle muted = Styles::Heading(54);
    muted.color = Palette::LAVENDER;
    AddIcon(cover, "Icon", "icon/save", {-170, 0}, 70, Palette::LAVENDER);
    AddLabel(cover, "Text", Tr("legacy_save"), {40, 0}, {360, 100}, muted);
    editor.btnSaveInactive = cover;

    // 3. The list opens over a light shade; a tap outside the list closes it.
    Object& overlay = AddBlocker(canvas, "PresetOverlay", Palette::SHADE.WithAlpha(0.35f)).Owner();
    overlay.Stretch({-400, -400});
    overlay.Add<Button>().onClick.Connect(editor, &Controller::PressedOverlay);
    presets.presetDropdownMenuOverlay = overlay;
    Object& list = AddPanel(canvas, "PresetList", {-1480, -50 + shift}, {620, 900}).Owner();
    list.SetPivot({0.5f, 1});
    presets.presetDropdownMenu = list;
    // A second cover keeps the editor's own controls from being pressed through the list's frame.
    Object& frame = AddGroup(list, "Frame", {0, 0}, {620, 900});
    frame.Add<Button>().onClick.Connect(editor, &Controller::PressedOverlay);
    presets.presetDropdownMenuOverlay2 = frame;
    for (int preset = 0; preset < Controller::PRESETS; ++preset) {
        const float y = 330 - 165.0f * float(preset);
        FacedButton& entry = AddButton(list, fmt::format("Preset{}", preset + 1),
                                       {.text = Tr(fmt::format("legacy_preset_{}", preset + 1)),
                                        .at = {-30, y},
                                        .size = {460, 145},
                                        .textSize = 50});
        entry.onClick.Connect(editor, [&editor, preset] { editor.PressedPresetItem(preset); });
        presets.presetDropdownMenuSelector[preset] =
            AddIcon(list, fmt::format("Chosen{}", preset + 1), "icon/check", {245, y}, 70, Palette::GOLD).Owner();
    }
}

void BuildProfile(Object& side, ProfileAvatarScript& profile) {
    Object& card = AddPanel(side, "Profile", {0, 160}, {560, 700}).Owner();
    Object& well = AddPicture(card, "Portrait", "kit/well", {0, 60}, {440, 440}).Owner();
    AddGlow(well, "Glow", {0, 30}, {420, 420}, Color::Hex(0x9d8cff, 0.5f));
    profile.layers = AvatarView::AddTo(well, "Avatar", {0, 0}, 420);
    profile.avatarName = AddLabel(card, "Name", "", {0, -250}, {480, 100}, Styles::Gold(64));
    Object& badge = AddPicture(card, "NewItems", "kit/badge", {190, 240}, {110, 110}).Owner();
    profile.iconNotification = badge;
    profile.iconNotificationValue = AddLabel(badge, "Value", "", {0, 2}, {90, 70}, Styles::Plain(54));
    badge.SetScale(0).SetActive(false);
}

void BuildWarning(Object& canvas, ClashWarning& clash, CharacterCustomizationAssetsCollisions& rows, Vec2 at) {
    Object& warning = AddGroup(canvas, "Warning", at, {0, 0});
    clash.warning = warning;
    rows.bg = AddPanel(warning, "Panel", {0, 0}, {900, 470}).Owner();
    rows.bgMinWidth = 540;
    rows.bgItemWidth = 230;
    rows.itemStep = 230;
    Object& info = AddGroup(warning, "Info", {0, 140}, {520, 120});
    AddIcon(info, "Icon", "icon/warning", {-235, 0}, 92, Palette::GOLD);
    AddLabel(info, "Text", Tr("legacy_clash"), {45, 0}, {450, 110}, Styles::Heading(52));
    rows.info = info;
    Object& holders = AddGroup(warning, "Rows", {0, -55}, {1200, 220});
    for (int row = 0; row < 5; ++row) {
        Object& holder = AddPicture(holders, fmt::format("Row{}", row + 1), "kit/well", {0, 0}, {205, 205}).Owner();
        AddGlow(holder, "Glow", {0, 0}, {190, 190}, Color::Hex(0x9d8cff, 0.35f));
        AvatarView::AddTo(holder, "Item", {0, 0}, 188);
        rows.items.emplace_back(holder);
    }
    clash.assetsCollisionsScript = rows;
    warning.SetActive(false);
}

void BuildBar(Object& canvas, Controller& editor, float shift) {
    Object& bar = AddPanel(canvas, "Categories", {0, BAR_Y + shift}, {3080, 250}, "kit/panel_soft").Owner();
    Object& highlight = AddPicture(bar, "Highlight", "kit/button_gold", {0, 0}, {450, 200}).Owner();
    editor.categoryBtn = highlight;
    Object& shine = AddPicture(bar, "Shine", "kit/shine", {0, 50}, {300, 60}, WHITE.WithAlpha(0.35f)).Owner();
    shine.SetBlocksInput(false);
    editor.categoryBtnOverlay = shine;
    editor.categoryItemsContentShift = {-30, 30};
    editor.categoryItemsContentLocalPosY = {0, 0, 6};
    editor.categoryItemsElementsLocalPosX1 = 0;
    editor.categoryItemsElementsLocalPosX2A = {-120, 55};
    editor.categoryItemsElementsLocalPosX2B = {-25, 85};
    editor.categoryItemsElementsLocalPosX3 = {-155, 5, 188};
    for (int tab = 0; tab < Controller::MENU; ++tab) {
        Object& holder =
            AddGroup(bar, std::string(MENU_CATEGORIES_NAME[tab]), {(float(tab) - 3) * TAB_STEP, 0}, {380, 200});
        holder.Add<Button>().onClick.Connect(editor, [&editor, tab] { editor.PressedBtnCategoryItem(tab); });
        Object& content = AddGroup(holder, "Content", {0, 0}, {380, 200});
        AvatarView& icon = AvatarView::AddTo(content, "Icon", {0, 0}, 122);
        icon.ShowItem(tab, TAB_ICONS[tab]);
        Object& name = AddLabel(content, "Name", Tr(TAB_KEYS[tab]), {50, 0}, {215, 80}, Styles::Heading(50)).Owner();
        name.SetActive(false);
        Object& badge = AddPicture(content, "Badge", "kit/badge", {85, 58}, {100, 100}).Owner();
        Label& value = AddLabel(badge, "Value", "", {0, 2}, {80, 66}, Styles::Plain(54));
        badge.SetActive(false);
        editor.categoryItems[tab] = holder;
        editor.categoryItemsContent[tab] = content;
        editor.categoryItemsIcon[tab] = icon.Owner();
        editor.categoryItemsName[tab] = name;
        editor.categoryItemsNotification[tab] = badge;
        editor.categoryItemsNotificationValue[tab] = value;
    }
    // The highlight stays within the bar's ends.
    editor.categoryBtnLimits = {Ref<Object>(AddGroup(bar, "LimitLeft", {-3 * TAB_STEP + 60, 0})),
                                Ref<Object>(AddGroup(bar, "LimitRight", {3 * TAB_STEP - 60, 0}))};
}

void BuildTool(Object& canvas, Object& stack, AssetsEditor& tool) {
    Object& preview = stack.AddChild("AssetsEditorItem").Stretch().SetBlocksInput(false);
    tool.item = preview;
    tool.asset = AddPicture(preview, "Asset", {}, {0, 0}, {FRAME, FRAME});
    preview.SetActive(false);
    Object& buttons = AddPanel(canvas, "LayerTool", {1500, -120}, {460, 220}).Owner();
    FacedButton& back = AddRoundButton(buttons, "Back", "icon/down", {-110, 0}, 130);
    back.onClick.Connect(tool, [&tool] { tool.changeLayer(-1); });
    FacedButton& forward = AddRoundButton(buttons, "Forward", "icon/up", {110, 0}, 130);
    forward.onClick.Connect(tool, [&tool] { tool.changeLayer(1); });
    tool.btnsContent = {Ref<Object>(back.Owner()), Ref<Object>(forward.Owner())};
    tool.btns = buttons;
    buttons.SetActive(false);
    for (int category = ID_MENU_CATEGORY_HAIRSTYLE; category < TOTAL_MENU_CATEGORIES; ++category)
        for (int item = 1; item < AvatarCatalogue::ItemCount(category); ++item)
            tool.assets.push_back(AvatarItem::Of(category, item).m_sprite);
}

/// Where the editor's parts stand. A window taller than 16:9 spreads them over its height: the title and the close
/// button go up to its top, the profile and the mannequins up a little less, the controls down to its foot, and the
/// clash bubble, which at that width would lie over the right-hand mannequin, into the room that opens below it.
struct Spread {
    float top = 0;
    float stage = 0;
    float bottom = 0;
    Vec2 warning{1380, 470};
};

Spread SpreadFor(float canvasHeight) {
    const float extra = std::max(0.f, canvasHeight - 2160);
    Spread spread{.top = extra / 2, .stage = extra / 3, .bottom = -extra / 2};
    // Below the stage's foot and above the controls' top, once there is room for the bubble there.
    const float stageFoot = STAGE_AT.y - STAGE_SIZE.y / 2 + spread.stage;
    const float controlsTop = CONTROLS_Y + 130 + spread.bottom;
    if (stageFoot - controlsTop >= 500) spread.warning = {1380, (stageFoot + controlsTop) / 2};
    return spread;
}

} // namespace

void BuildAvatarLegacyScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("AvatarLegacy", SortingOrder::LOBBY_SCREEN, WIDTH);
    // 1. The room: a blocker over the lobby, the backdrop with its lights, and the title. The spread moves the bands
    //    apart on a screen taller than 16:9.
    const Spread spread = SpreadFor(canvas.Size().y);
    AddBlocker(canvas, "Blocker", Palette::NIGHT_DEEP).Owner().Stretch({-200, -200});
    AddBackdrop(canvas, "Backdrop", "venue/backdrop_2");
    AddGlow(canvas, "Spot", {0, 260}, {2300, 1700}, Color::Hex(0x9d8cff, 0.45f));
    AddGlow(canvas, "Warm", {0, 480}, {1100, 900}, Color::Hex(0xffd98a, 0.22f));
    AddRibbon(canvas, "Title", Tr("legacy_title"), {0, 960 + spread.top}, 1100);

    // 2. The editor's workers: the controller, the developer's layer tool, the clash check, and beside the controller
    //    its preset list and its clash warning.
    Object& root = AddGroup(canvas, "Editor", {0, 0}, {WIDTH, 2160 - 2 * spread.bottom});
    Controller& editor = root.Add<Controller>();
    AssetsEditor& tool = root.Add<AssetsEditor>();
    CharacterCustomizationAssetsCollisions& collisions = canvas.Add<CharacterCustomizationAssetsCollisions>();
    PresetMenu& presets = root.Add<PresetMenu>();
    ClashWarning& clash = root.Add<ClashWarning>();
    editor.presetMenu = presets;
    editor.clashWarning = clash;
    presets.editor = editor;
    clash.editor = editor;

    // 3. The stage: the avatar, and the strip of items that a swipe across the stage turns.
    Object& stage = AddGroup(root, "Stage", STAGE_AT + Vec2{0, spread.stage}, STAGE_SIZE);
    stage.Add<Mask>();
    EventTrigger& swipes = stage.Add<EventTrigger>();
    AddPicture(stage, "Floor", "kit/shadow", {0, -430}, {1100, 180}, WHITE.WithAlpha(0.5f));
    AvatarView& view = AvatarView::AddTo(stage, "Avatar", {0, 0}, FRAME);
    Object& stack = *view.Layer(0).Parent();
    Object& dynamicItems = stack.AddChild("DynamicItems").Stretch().SetBlocksInput(false);

    CharacterCustomizationAvatar& avatar = stage.Add<CharacterCustomizationAvatar>();
    CharacterCustomizationAssets& strip = stage.AddChild("Strip").Add<CharacterCustomizationAssets>();
    ProfileAvatarScript* profile = nullptr;
    avatar.controllerScript = editor;
    avatar.assetsScript = strip;
    avatar.assetsEditorScript = tool;
    avatar.avatarView = view;
    avatar.layerDynamicItems = dynamicItems;
    strip.avatarScript = avatar;
    strip.controllerScript = editor;
    strip.MIN_SLOWING_DOWN_SPEED = 14;
    BuildStrip(stage, dynamicItems, strip, avatar);
    swipes.onBeginDrag.Connect(strip, &CharacterCustomizationAssets::BeginDrag);
    swipes.onDrag.Connect(strip, &CharacterCustomizationAssets::Drag);
    swipes.onEndDrag.Connect(strip, &CharacterCustomizationAssets::EndDrag);
    BuildTool(canvas, stack, tool);

    // 4. The controls under the stage: the strip's arrows and count, a random look, the next new item, colours and
    //    gender.
    Object& controls = AddPanel(root, "Controls", {0, CONTROLS_Y + spread.bottom}, {3300, 260}).Owner();
    FacedButton& left = AddRoundButton(controls, "Left", "icon/left", {-270, 0}, 170, Tone::Gold);
    left.onClick.Connect(editor, &Controller::PressedArrowAvatarLeft);
    FacedButton& right = AddRoundButton(controls, "Right", "icon/right", {270, 0}, 170, Tone::Gold);
    right.onClick.Connect(editor, &Controller::PressedArrowAvatarRight);
    Object& count = AddPicture(controls, "Count", "kit/pill", {0, 0}, {330, 130}).Owner();
    editor.assetsCountInfo[0] = AddLabel(count, "Value", "", {-70, 0}, {120, 90}, Styles::Gold(62, Align::Right));
    AddLabel(count, "Slash", "/", {0, 0}, {40, 90}, Styles::Plain(56));
    editor.assetsCountInfo[1] = AddLabel(count, "Total", "", {75, 0}, {120, 90}, Styles::Plain(56, Align::Left));
    FacedButton& randomize = AddButton(
        controls, "Randomize",
        {.text = Tr("legacy_randomize"), .icon = "icon/dice", .at = {-1320, 0}, .size = {500, 150}, .textSize = 50});
    randomize.onClick.Connect(editor, &Controller::PressedBtnRandomize);
    FacedButton& next = AddRoundButton(controls, "NextNew", "icon/star", {-800, 0}, 160, Tone::Gold);
    next.onClick.Connect(editor, &Controller::PressedBtnItemNavigation);
    editor.itemNavigation = next.Owner();
    editor.itemNavigationIcon = next.icon->Owner();
    editor.itemNavigationValue = AddCountBubble(next.Owner(), "Count", {66, 60}, 100);
    BuildColours(controls, avatar, editor);
    BuildGender(controls, avatar, editor);

    // 5. The profile card, the category bar, the clash warning and the presets.
    Object& side = AddGroup(root, "Side", {-1480, 320 + spread.stage}, {600, 1500});
    ProfileAvatarScript& card = side.Add<ProfileAvatarScript>();
    profile = &card;
    BuildProfile(side, card);
    editor.avatarScript = avatar;
    editor.assetsScript = strip;
    editor.profileAvatarScript = *profile;
    BuildBar(root, editor, spread.bottom);
    BuildWarning(root, clash, collisions, spread.warning);
    BuildPresets(root, side, editor, presets, spread.stage);

    // 6. Closing keeps the edit under way, so that it is there again next time.
    FacedButton& close = AddRoundButton(canvas, "Close", "icon/close", {1750, 925 + spread.top}, 156, Tone::Red);
    close.onClick.Connect(editor, [&editor] {
        editor.SaveAssetsCurrentSelection();
        Scenes::Unload(editor.Owner().GetScene());
    });

    // 7. A screen that takes another shape spreads the bands as a start at that shape does.
    Screen::LayOut(canvas, [&canvas, &root] {
        const Spread spread = SpreadFor(canvas.Size().y);
        canvas.Child("Title").SetAnchoredY(960 + spread.top);
        canvas.Child("Close").At({1750, 925 + spread.top});
        root.SetHeight(2160 - 2 * spread.bottom);
        root.Child("Stage").At(STAGE_AT + Vec2{0, spread.stage});
        root.Child("Controls").SetAnchoredY(CONTROLS_Y + spread.bottom);
        root.Child("Side").SetAnchoredY(320 + spread.stage);
        root.Child("Categories").SetAnchoredY(BAR_Y + spread.bottom);
        root.Child("Warning").At(spread.warning);
        root.Child("PresetList").SetAnchoredY(-50 + spread.stage);
    });
}

} // namespace Quorvel::Casino::Legacy
