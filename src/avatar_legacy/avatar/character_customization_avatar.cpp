/*
 * Holds a working copy of the avatar, one item per slot plus a variant for every item, and brings
 * the layers into line with it. LoadAvatar fills that copy from the saved record; edits then
 * change it, tell the controller the selection and start a routine that compares what is wanted
 * with `shown` and fades the difference. That routine reads both the copy and the controller's
 * selection, so both have to be set first. Layer order takes another path: requests raise a flag,
 * which Update settles through UpdateLayers. Update does nothing until LoadAvatar has finished,
 * and enabling the component closes that gate again.
 */
#include "avatar_legacy/avatar/character_customization_avatar.h"

#include "avatar_legacy/editor/character_customization_controller.h"
#include "avatar_legacy/strip/character_customization_assets.h"
#include "avatar_legacy/tool/assets_editor.h"
#include "core/avatar/avatar_item.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/read_csv.h"
#include "core/services/the.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Quorvel::Casino::Legacy {

// Hands out a reference, so writes land directly in the player data. The methods here that write
// to it call The::SaveData() afterwards.
PlayerDataAvatar& AvatarRecord() {
    return The::PlayerManager().DataAvatar;
}

using namespace CharacterCustomizationDefs;

namespace {

// An index outside the list reads as 0, so an item of −1 (nothing worn) has variant 0 and needs no
// check by the caller.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

// A write outside the list is dropped and the list does not grow; its size is settled beforehand
// by Init and LoadAvatar.
void Put(std::vector<int>& list, int index, int value) {
    if (index >= 0 && index < std::ssize(list)) list[index] = value;
}

} // namespace

void CharacterCustomizationAvatar::Awake() {
    // Over the face layer: the face that is going while the next one comes.
    previousFace = avatarView->Layer(ID_MENU_CATEGORY_FACE).AddChild("Previous").Stretch().Add<Image>();
    previousFace->SetEnabled(false);
    InitNotCompatibleCategories();
    // −1 already means that nothing is worn, so −2 stands for "not drawn yet". It differs from any
    // wanted item, which makes the first ChangeCoroutine draw the layer.
    shown.fill({-2, -2});
}

void CharacterCustomizationAvatar::Update() {
    if (!loadedAvatarFlag) return;
    // While the chips are turning, the selection mark has to be placed again every frame to stay
    // with its colour.
    if (updateSelectorFlag) UpdateSelector();
    UpdateLayers();
}

Image& CharacterCustomizationAvatar::LayerImage(int menuCategoryId) const {
    return avatarView->Layer(menuCategoryId).Get<Image>();
}

void CharacterCustomizationAvatar::Fade(Object& object, float to, float seconds, bool deactivate) {
    // A newer fade decides: the older one is dropped with what it would have done at its end.
    Tweens::Kill(object);
    // Without a duration the end state is applied here, including the deactivation that a tween
    // would have left to its completion.
    if (seconds <= 0) {
        object.SetAlpha(to);
        if (deactivate) object.SetActive(false);
        return;
    }
    Tween fade = TweenAlpha(object, to, seconds);
    if (deactivate) fade.OnComplete(object, [&object] { object.SetActive(false); });
}

// The model

void CharacterCustomizationAvatar::Init() {
    currentAvatar.fill(0);
    // The lists need their full length now, because At and Put ignore items beyond the end.
    for (int category = 0; category < TOTAL_ASSETS_CATEGORIES; ++category)
        colors[category].assign(Rules::EntriesOf(category), 0);
    Tweens::Kill(*previousFace);
    previousFace->SetEnabled(false);
    for (int category = 0; category < MENU; ++category) {
        Tweens::Kill(LayerImage(category));
        avatarView->SetPart(category, -1);
        // Back to the undrawn state, so the next load sets every part again even if it wears the
        // same items as before.
        shown[category] = {-2, -2};
    }
    InitAssetsColors();
    btnChangeGender->SetAlpha(0).SetActive(false);
}

int CharacterCustomizationAvatar::ColorOf(int menuCategoryId, int item) const {
    const int assets = Rules::AssetsCategoryOf(menuCategoryId, Gender());
    return assets < 0 ? 0 : At(colors[assets], item);
}

// Rebuilds the working copy in a fixed order: preset, colours, interrupted edit, display. Each
// step builds on the one before, and the later steps read the gender from the copy, so the preset
// has to be copied first.
void CharacterCustomizationAvatar::LoadAvatar(int menuCategorySelectedId, int, bool instant) {
    // 1. Start from the selected preset as saved.
    PlayerDataAvatar& record = AvatarRecord();
    assetsScript->SetMainFlag();
    // A stored preset number out of range is pulled to the nearest valid one before it indexes the
    // record.
    const int preset = std::clamp(record.presetSelectedId, 0, TOTAL_PRESETS - 1);
    const auto& row = record.avatar[preset];
    std::ranges::copy(row, currentAvatar.begin());

    // 2. The colour of every item in every category: the worn item takes the preset's colour, which is remembered as
    //    that item's choice; the others take the colour last chosen for them. Only the worn gender's face counts.
    for (int assets = 0; assets < TOTAL_ASSETS_CATEGORIES; ++assets) {
        const int menu = AvatarCatalogue::MenuCategory(assets);
        const bool face = assets <= ID_ASSETS_CATEGORY_FACE_FEMALE;
        // The gender value doubles as the assets id of that gender's face. With gender 1, face
        // list 0 gets a worn item of −1 and matches nothing, while face list 1 takes its item from
        // row[2], since an assets id sits one slot further on in the avatar.
        const bool worn = !face || row[ID_AVATAR_CATEGORY_GENDER] == assets;
        const int wornItem = worn ? row[assets + 1] : -1;
        std::vector<int>& list = colors[assets];
        list.assign(Rules::EntriesOf(assets), 0);
        std::vector<int>& remembered = record.assetsSelectedColors[assets];
        for (int item = 0; item < std::ssize(list); ++item) {
            if (item == wornItem) {
                list[item] = record.avatarSelectedColors[preset][assets];
                Put(remembered, item, list[item]);
                if (!face || Gender() == assets) assetsScript->ChangeAssetItemColor(menu, item);
            } else {
                list[item] = At(remembered, item);
            }
        }
    }

    // 3. An edit that was under way when the editor was last left comes back over the preset, with its unsaved state,
    //    and is then cleared from the record, so that it comes back once only.
    if (record.assetsCurrentSelection[0] != -1) {
        // The four values are copied out, so clearing the record further down does not disturb
        // them. A first value of −1 means that no edit was interrupted.
        const auto [category, id, color, gender] = record.assetsCurrentSelection;
        if (category == ID_MENU_CATEGORY_FACE) {
            if (gender == 0 || gender == 1) {
                currentAvatar[ID_AVATAR_CATEGORY_GENDER] = gender;
                currentAvatar[Rules::SlotOf(category, gender)] = id;
                const int assets = Rules::AssetsCategoryOf(category, gender);
                // The strip's picture is changed only if the interrupted edit had another colour
                // than the one just loaded.
                if (At(colors[assets], id) != color) {
                    Put(colors[assets], id, color);
                    Put(record.assetsSelectedColors[assets], id, color);
                    assetsScript->ChangeAssetItemColor(category, id);
                }
            }
        } else if (category > 0 && category < MENU) {
            const int assets = Rules::AssetsCategoryOf(category, Gender());
            currentAvatar[assets + 1] = id;
            if (At(colors[assets], id) != color) {
                Put(colors[assets], id, color);
                Put(record.assetsSelectedColors[assets], id, color);
                assetsScript->ChangeAssetItemColor(category, id);
            }
        }
        record.assetsCurrentSelection.fill(-1);
        // The saved slots replace the single item set above and have the last word on what is
        // worn, gender included. Each is exchanged for −1 as it is read, which clears the record
        // in the same pass.
        for (int slot = 0; slot < TOTAL_AVATAR_CATEGORIES; ++slot)
            currentAvatar[slot] = std::exchange(record.assetsCurrentSelectionAll[slot], -1);
        controllerScript->LoadPresetFlag(false);
        controllerScript->SetMadeChange(record.madeChangeFlag);
        controllerScript->SetActiveSaveFlag(record.activeSaveFlag);
    }
    // One save covers both the remembered colours and the cleared edit, so the cleared state is
    // stored along with the rest.
    The::SaveData();

    // 4. Show it: each tab's selection, the avatar's layers (all at once, or all but the open tab's, which its strip
    //    plays), the colours and counts, and the clash check after a change that the player can see.
    for (int menu = 0; menu < MENU; ++menu) {
        const int slot = Rules::SlotOf(menu, Gender());
        // A category with nothing worn keeps the selection the controller already has; the face is
        // passed on even at −1.
        if (slot < 0 || (menu != ID_MENU_CATEGORY_FACE && currentAvatar[slot] == -1)) continue;
        controllerScript->SetMenuCategoryAssetSelectedId(menu, currentAvatar[slot]);
    }
    // This has to follow the loop above, because ChangeCoroutine takes the colour from the
    // controller's selection.
    for (int menu = 0; menu < MENU; ++menu)
        if (instant || menu != menuCategorySelectedId) SetCurrentAvatarCategory(menu, instant);
    if (!instant) controllerScript->CheckAssetsCompatibility();
    SetAvatarColors(instant);
    SetAssetsCount();
    assetsScript->SetAssetsItems(menuCategorySelectedId, instant);
    controllerScript->SetBtnChangeGender();
    // Makes the next UpdateLayers treat the open tab as newly opened and order the layers afresh,
    // even if no item differs.
    lastCategory = -1;
    loadedAvatarFlag = true;
}

// Each category has one routine at a time; a newer request stops the older one, while other
// categories carry on undisturbed. Ids outside the menu are ignored.
void CharacterCustomizationAvatar::SetCurrentAvatarCategory(int menuCategoryId, bool instant) {
    if (menuCategoryId < 0 || menuCategoryId >= MENU) return;
    changeRoutines[menuCategoryId].Stop();
    changeRoutines[menuCategoryId] = StartRoutine(ChangeCoroutine(menuCategoryId, instant));
}

// Works out the wanted item and variant and compares them with what the layer shows. A different
// item replaces the part, a different variant alone changes the tint, and equal pairs start
// nothing, so asking for a redraw too often is harmless to a running fade.
Routine CharacterCustomizationAvatar::ChangeCoroutine(int menuCategoryId, bool instant) {
    const float seconds = instant ? 0 : DURATION_AVATAR_CHANGE;
    std::pair<int, int> wanted;
    if (menuCategoryId == ID_MENU_CATEGORY_FACE) {
        const int gender = Gender();
        if (gender != ID_GENDER_MALE && gender != ID_GENDER_FEMALE) co_return;
        // Both genders share one run of parts: if there were 10 women's faces, a man's face 2
        // would be part 12. Faces carry no variant, hence the −1 beside it.
        const int face = currentAvatar[Rules::SlotOf(menuCategoryId, gender)];
        // The catalogue lists the women's faces first.
        wanted = {face < 0 ? -1 : face + (gender == ID_GENDER_MALE ? TOTAL_FEMALE_FACES : 0), -1};
    } else {
        const int selected = controllerScript->GetMenuCategoryAssetSelectedId(menuCategoryId);
        const int worn = currentAvatar[Rules::SlotOf(menuCategoryId, Gender())];
        // The item comes from the working copy but the colour from the controller's selected item.
        // If the two disagree, the worn item is drawn with the other item's variant.
        wanted = {worn, selected == -1 ? 0 : ColorOf(menuCategoryId, selected)};
    }
    Image& image = LayerImage(menuCategoryId);
    if (wanted.first != shown[menuCategoryId].first) {
        // What is no longer worn goes at once and what comes fades in; faces cross-fade.
        if (menuCategoryId == ID_MENU_CATEGORY_FACE && seconds > 0 && image.GetSprite()) {
            Image& previous = *previousFace;
            // An earlier cross-fade must go first, or its completion would disable this image in
            // the middle of the new fade.
            Tweens::Kill(previous);
            // Sprite and colour have to be taken over before SetPart below replaces them in the
            // layer. The copied colour also keeps the alpha, so a face caught halfway through
            // fading in starts leaving from there.
            previous.SetSprite(image.GetSprite());
            previous.SetColor(image.GetColor());
            previous.SetEnabled(true);
            TweenAlpha(previous, 0, seconds).OnComplete(previous, [&previous] { previous.SetEnabled(false); });
        }
        Tweens::Kill(image);
        avatarView->SetPart(menuCategoryId, wanted.first, wanted.second);
        if (seconds > 0) {
            // The part's tint stays and only its alpha starts from 0, ready to fade in.
            image.SetColor(image.GetColor().WithAlpha(0));
            TweenAlpha(image, 1, seconds);
        }
    } else if (wanted.second != shown[menuCategoryId].second) {
        Tweens::Kill(image);
        const Color tint = AvatarCatalogue::VariantColor(menuCategoryId, wanted.first, wanted.second);
        if (seconds > 0)
            TweenColor(image, tint, seconds);
        else
            image.SetColor(tint);
    }
    // Recorded when the fade starts, not when it ends, so a second request for the same look
    // during the fade finds nothing to do.
    shown[menuCategoryId] = wanted;
    co_await NextFrame();
}

void CharacterCustomizationAvatar::StopChangeAvatarCoroutines() {
    for (RoutineHandle& routine : changeRoutines) routine.Stop();
}

// Only the value is taken over at once; the layer still fades, as the redraw is asked for with
// instant off. Without bSetAdditionalInfo just the item, its layer and the counter are brought up
// to date, and the colours, clash check, gender button and notification are left alone.
void CharacterCustomizationAvatar::SetCurrentAvatarInstant(int menuCategoryId, int value, bool bSetAdditionalInfo) {
    if (const int slot = Rules::SlotOf(menuCategoryId, Gender()); slot >= 0) {
        currentAvatar[slot] = value;
        controllerScript->SetMenuCategoryAssetSelectedId(menuCategoryId, value);
        SetCurrentAvatarCategory(menuCategoryId, false);
    }
    SetAssetsCount();
    if (!bSetAdditionalInfo) return;
    SetAvatarColors(true);
    controllerScript->CheckAssetsCompatibility();
    SetBtnChangeGender();
    assetsScript->CheckCurrentItemNotification();
}

void CharacterCustomizationAvatar::SetCurrentAvatar(int menuCategorySelectedId, int change) {
    const int slot = Rules::SlotOf(menuCategorySelectedId, Gender());
    // A step of 0 redraws the layer and the counter as they stand, without a clash check or a
    // rebuild of the chips.
    if (change == 0) {
        SetCurrentAvatarCategory(menuCategorySelectedId, false);
        SetAssetsCount();
        return;
    }
    if (slot >= 0) {
        // The new item goes into the copy first, then to the controller, then to the layer, since
        // the redraw reads the first two.
        currentAvatar[slot] = Rules::StepItem(menuCategorySelectedId, Gender(), currentAvatar[slot], change);
        controllerScript->SetMenuCategoryAssetSelectedId(menuCategorySelectedId, currentAvatar[slot]);
        SetCurrentAvatarCategory(menuCategorySelectedId, false);
    }
    controllerScript->CheckAssetsCompatibility();
    SetAvatarColors(true);
    SetAssetsCount();
}

void CharacterCustomizationAvatar::SetCurrentAvatarWithoutChange(int menuCategoryId) {
    SetCurrentAvatarCategory(menuCategoryId, false);
}

// Ignored while the strip is busy or when the item is already selected. The model and the
// selection are set here, but no layer redraw is started; the strip receives the open tab through
// SetAssetsItems.
void CharacterCustomizationAvatar::SelectPressedAssetItem(int id) {
    if (assetsScript->IsWorking() || id == controllerScript->GetMenuCategoryAssetSelectedId(-1)) return;
    assetsScript->DisableNextStopFindCoroutine();
    assetsScript->StopFindNearestItemCoroutine(true);
    const int tab = controllerScript->menuCategorySelectedId;
    if (const int slot = Rules::SlotOf(tab, Gender()); slot >= 0) currentAvatar[slot] = id;
    if (tab >= 0 && tab < MENU) controllerScript->SetMenuCategoryAssetSelectedId(tab, id);
    scrollToItemFlag = true;
    assetsScript->SetAssetsItems(tab, false);
}

// Gender and counter

void CharacterCustomizationAvatar::SetBtnChangeGender() {
    Object& button = *btnChangeGender;
    if (controllerScript->menuCategorySelectedId == ID_MENU_CATEGORY_FACE) {
        // An inactive button starts from alpha 0. One that is still fading out keeps its current
        // alpha, and the new fade also drops the pending deactivation, so switching away and back
        // quickly does not lose the button.
        if (!button.IsActiveSelf()) button.SetAlpha(0).SetActive(true);
        Fade(button, 1, DURATION_AVATAR_CHANGE, false);
    } else if (button.IsActiveSelf()) {
        Fade(button, 0, DURATION_AVATAR_CHANGE, true);
    }
}

void CharacterCustomizationAvatar::ChangeGender() {
    int& gender = currentAvatar[ID_AVATAR_CATEGORY_GENDER];
    // Swaps 0 and 1; a gender that is neither stays as it is. Each gender's face has its own slot,
    // so the face worn before is still there after switching back.
    if (gender == ID_GENDER_MALE || gender == ID_GENDER_FEMALE) gender = 1 - gender;
    changeGenderFlag = true;
    assetsScript->SetAssetsItems(controllerScript->menuCategorySelectedId, true);
    assetsScript->SetActualScrollingItemsNotifications();
    controllerScript->SetBtnChangeGender();
}

void CharacterCustomizationAvatar::SetAssetsCount() {
    const int tab = controllerScript->menuCategorySelectedId;
    // Counts from the item nearest the strip's centre, not the worn one, so the number follows the
    // strip. On an error the line is logged and the counter is still set.
    const Rules::Counter counter = Rules::AssetsCount(tab, Gender(), assetsScript->GetNearestAssetId());
    if (counter.error) Console::Line("ERROR (total==0)> menuCategoryId: {}", tab);
    controllerScript->SetAssetsCount(counter.value, counter.total);
}

int CharacterCustomizationAvatar::GetTotalAssetsCount(int categoryId) const {
    return Rules::TotalAssetsCount(categoryId, Gender());
}

// Layers

void CharacterCustomizationAvatar::InitNotCompatibleCategories() {
    notCompatibleCategory.fill(false);
    updateLayersFlag = true;
}

void CharacterCustomizationAvatar::SetNotCompatibleCategory(int assetsCategoryId) {
    if (assetsCategoryId < 0 || assetsCategoryId >= TOTAL_ASSETS_CATEGORIES) return;
    // Clashes arrive by assets id but layers go by menu category, so the mark is stored under the
    // converted id.
    notCompatibleCategory[AvatarCatalogue::MenuCategory(assetsCategoryId)] = true;
    updateLayersFlag = true;
}

void CharacterCustomizationAvatar::UpdateLayers() {
    // Runs each frame, and orders the avatar's layers again only when something they depend on has changed.
    // 1. What is worn, with the open tab showing the item nearest the strip's centre.
    if (disabledUpdateLayers) return;
    if (!currentSelectedItems) currentSelectedItems = MenuValues{};
    const int tab = controllerScript->menuCategorySelectedId;
    const int nearest = assetsScript->GetNearestAssetId();
    MenuValues items;
    for (int menu = 0; menu < MENU; ++menu)
        items[menu] = menu == tab && nearest != -1 ? nearest : controllerScript->GetMenuCategoryAssetSelectedId(menu);
    // The exchange stores the new items and returns the old ones for the comparison.
    bool changed = std::exchange(*currentSelectedItems, items) != items;
    if (tab != lastCategory) {
        lastCategory = tab;
        changed = true;
    }
    // The conditions may become ready after the first ordering, so their arrival counts as one
    // change of its own.
    if (!conditionsFromCSVReady && ReadCSV::ready) {
        conditionsFromCSVReady = true;
        changed = true;
    }
    // 2. The clash rules give the order; the strip's moving items slide in just under the open tab's layer, which
    //    hides while they are in view, and a clashing layer is dimmed almost to nothing.
    if (std::exchange(updateLayersFlag, false) || changed) {
        const AvatarConditions::LayerOrder order =
            Rules::LayerOrder(ReadCSV::Conditions(), items, notCompatibleCategory);
        layersList.assign(order.begin(), order.end());
        // Sending the layers to the end one after another leaves them as siblings in the order of
        // the list, behind everything else under that parent.
        for (const int category : layersList) avatarView->Layer(category).SetAsLastSibling();
        const bool known = tab >= 0 && tab < MENU;
        const int place = known ? avatarView->Layer(tab).SiblingIndex() : int(LAYERS_ORDER_BASIC.size());
        // The strip's items now stand before all the layers, so taking them out moves the tab's
        // layer down by one. With the items at 0 and the tab's layer at 4, inserting them at 3
        // puts the layer back at 4, directly after them.
        if (layerDynamicItems->SiblingIndex() != place - 1) layerDynamicItems->SetSiblingIndex(place - 1);
        // Runs only while the open tab's layer is still visible, as after a tab switch; from then
        // on HideCollidingAsset looks after the alphas. Dimming to 0.01 instead of 0 matters here:
        // a clashing layer at 0 would look already hidden when its tab is opened, and this pass
        // would be skipped.
        if (known && avatarView->Layer(tab).Alpha() != 0) {
            for (int menu = 0; menu < MENU; ++menu)
                avatarView->Layer(menu).SetAlpha(menu == tab ? 0 : collidingCategoryFlag[menu] ? 0.01f : 1);
        }
    }
    if (assetsEditorScript->IsActive()) assetsEditorScript->SetLayer(layerDynamicItems->SiblingIndex());
}

// Takes the complete set of clashes, not an addition: categories missing from it fade back to 1,
// except the open tab's. An empty span therefore restores all the others.
void CharacterCustomizationAvatar::HideCollidingAsset(std::span<const int> assetsCategories) {
    collidingCategoryFlag.fill(false);
    AvatarConditions::CategoryFlags dimmed{};
    for (const int assets : assetsCategories) {
        if (assets < 0 || assets >= TOTAL_ASSETS_CATEGORIES) continue;
        const int menu = AvatarCatalogue::MenuCategory(assets);
        // A layer at 0 is not faded, as that would bring the open tab's hidden layer into view. It
        // is still flagged below, so UpdateLayers dims it once another tab is opened.
        if (avatarView->Layer(menu).Alpha() != 0) {
            layerAlphaRoutines[menu].Stop();
            layerAlphaRoutines[menu] = StartRoutine(SetLayerAlpha(menu, 0.01f));
        }
        collidingCategoryFlag[menu] = true;
        dimmed[menu] = true;
    }
    for (int menu = 0; menu < MENU; ++menu) {
        if (menu == controllerScript->menuCategorySelectedId || dimmed[menu]) continue;
        layerAlphaRoutines[menu].Stop();
        layerAlphaRoutines[menu] = StartRoutine(SetLayerAlpha(menu, 1));
    }
}

Routine CharacterCustomizationAvatar::SetLayerAlpha(int menuCategoryId, float alpha) {
    Object& layer = avatarView->Layer(menuCategoryId);
    if (layer.Alpha() != alpha) TweenAlpha(layer, alpha, DURATION_AVATAR_CHANGE);
    co_await NextFrame();
}

// Holds UpdateLayers back until the end of the frame.
Routine CharacterCustomizationAvatar::DisableUpdateLayersCoroutine() {
    disabledUpdateLayers = true;
    co_await EndOfFrame();
    disabledUpdateLayers = false;
    co_await NextFrame();
}

void CharacterCustomizationAvatar::SaveLayers() {
    std::array<int, MENU>& saved = AvatarRecord().avatarLayers;
    // Copies as many entries as both lists have. Before the first ordering layersList is empty and
    // the saved order stays as it was.
    for (std::size_t i = 0; i < saved.size() && i < layersList.size(); ++i) saved[i] = layersList[i];
    The::SaveData();
}

void CharacterCustomizationAvatar::printList(std::span<const int> list, std::string_view name) {
    constexpr std::array TEXTS{"> FACE", "> HAIRSTYLE", "> BEARD", "> EYEWEAR", "> CLOTHES", "> HATS", "> ACCESSORIES"};
    // The count covers the whole list, whereas entries outside the menu are left out of the lines
    // that follow.
    Console::Line("{}> list.Count: {}", name, list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] >= 0 && list[i] < MENU) Console::Line("{}{}", i, TEXTS[list[i]]);
}

// Randomizer

void CharacterCustomizationAvatar::Randomize() {
    // Calls are dropped until the pause started below has run out, 0.25 seconds after the last
    // accepted one.
    if (disabledRandomize) return;
    assetsScript->SetDisabledDragFlag(true);
    RestartRoutine(&CharacterCustomizationAvatar::DisableRandomizeCoroutine);
    // A copy is needed, as the working avatar is replaced below and the old one still serves to
    // tell which items changed.
    const Avatar old = currentAvatar;
    const int oldGender = Gender();
    MenuValues oldColors;
    for (int menu = 0; menu < MENU; ++menu) {
        const int slot = Rules::SlotOf(menu, oldGender);
        oldColors[menu] = slot < 0 || old[slot] == -1 ? 0 : ColorOf(menu, old[slot]);
    }
    const Rules::RandomLook look =
        Rules::Randomize(Random::Stream("avatar_legacy"), ReadCSV::Conditions(), old, oldColors);
    currentAvatar = look.avatar;
    PlayerDataAvatar& record = AvatarRecord();
    // The drawn colours become the remembered choice of the worn items, both here and in the
    // record, just as if they had been picked by hand. Gender() already gives the new gender at
    // this point.
    for (int menu = 0; menu < MENU; ++menu) {
        const int slot = Rules::SlotOf(menu, Gender());
        if (slot < 0 || currentAvatar[slot] == -1) continue;
        const int assets = Rules::AssetsCategoryOf(menu, Gender());
        Put(colors[assets], currentAvatar[slot], look.colors[menu]);
        Put(record.assetsSelectedColors[assets], currentAvatar[slot], look.colors[menu]);
        assetsScript->ChangeAssetItemColor(menu, currentAvatar[slot]);
    }
    The::SaveData();
    for (int menu = 0; menu < MENU; ++menu) {
        const int slot = Rules::SlotOf(menu, Gender());
        // Compares within the new gender's slots, so the controller hears only of worn items that
        // differ from before.
        if (slot < 0 || currentAvatar[slot] == -1 || currentAvatar[slot] == old[slot]) continue;
        controllerScript->SetMenuCategoryAssetSelectedId(menu, currentAvatar[slot]);
    }
    if (Gender() != oldGender) SetGenderAfterRandomize();
    // All categories are asked to redraw after the selections are set; those whose item and
    // variant stayed the same start no fade.
    for (int menu = 0; menu < MENU; ++menu) SetCurrentAvatarCategory(menu, false);
    // A new look is a change even where the open category's item stays, so it can be saved.
    controllerScript->SetMadeChange(true);
    scrollToItemFlag = true;
    assetsScript->SetAssetsItems(controllerScript->menuCategorySelectedId, false);
}

Routine CharacterCustomizationAvatar::DisableRandomizeCoroutine() {
    disabledRandomize = true;
    co_await Seconds(0.25f);
    disabledRandomize = false;
    co_await NextFrame();
}

// Does what ChangeGender does around the switch, but leaves the gender itself alone, because
// Randomize has already replaced it.
void CharacterCustomizationAvatar::SetGenderAfterRandomize() {
    changeGenderFlag = true;
    assetsScript->SetActualScrollingItemsNotifications();
    controllerScript->SetBtnChangeGender();
}

// Colours

void CharacterCustomizationAvatar::InitAssetsColors() {
    colours.Init();
    disabledSelector = true;
}

void CharacterCustomizationAvatar::SetAvatarColors(bool instant) {
    const int tab = controllerScript->menuCategorySelectedId;
    const int slot = Rules::SlotOf(tab, Gender());
    const int item = slot < 0 ? -1 : currentAvatar[slot];
    const int variants = Rules::VariantCountOf(Rules::AssetsCategoryOf(tab, Gender()), item);
    // With one variant or none there is nothing to choose, so the chips go. Two to four variants
    // show chips without arrows, and from five on the arrows appear too.
    if (tab == ID_MENU_CATEGORY_FACE || slot < 0 || item == -1 || variants <= 1) {
        HideAssetsColors();
        HideAssetsColorsArrows();
        return;
    }
    // The ring has to be prepared for this item before SetMoveColors turns it, since the number of
    // turns is counted from the prepared position.
    PrepareAssetsColors();
    ShowAssetsColors();
    SetMoveColors(tab, instant);
    if (variants < 5)
        HideAssetsColorsArrows();
    else
        ShowAssetsColorsArrows();
}

void CharacterCustomizationAvatar::PrepareAssetsColors() {
    const int tab = controllerScript->menuCategorySelectedId;
    const int slot = Rules::SlotOf(tab, Gender());
    const int item = slot < 0 ? -1 : currentAvatar[slot];
    const int variants =
        tab == ID_MENU_CATEGORY_FACE ? 0 : Rules::VariantCountOf(Rules::AssetsCategoryOf(tab, Gender()), item);
    colours.Prepare(tab, item, variants);
}

void CharacterCustomizationAvatar::ShowAssetsColors() {
    // Must come before UpdateSelector, which returns at once while the selector is disabled.
    disabledSelector = false;
    colours.Show(DURATION_AVATAR_CHANGE);
    UpdateSelector();
}

void CharacterCustomizationAvatar::HideAssetsColors() {
    disabledSelector = true;
    colours.Hide(DURATION_AVATAR_CHANGE);
}

void CharacterCustomizationAvatar::ShowAssetsColorsArrows() {
    colours.ShowArrows(DURATION_AVATAR_CHANGE);
}

void CharacterCustomizationAvatar::HideAssetsColorsArrows() {
    colours.HideArrows(DURATION_AVATAR_CHANGE);
}

void CharacterCustomizationAvatar::SetMoveColors(int menuCategorySelectedId, bool instant) {
    const int slot = Rules::SlotOf(menuCategorySelectedId, Gender());
    if (slot < 0 || currentAvatar[slot] == -1) return;
    const int variant = ColorOf(menuCategorySelectedId, currentAvatar[slot]);
    // Turns the ring one step for each variant beyond 3: variant 3 needs none, variant 5 needs
    // two. Items with up to four variants have none above 3, so a ring without arrows stays where
    // it is.
    for (int turn = 0; turn < variant - 3; ++turn) MoveColors(instant, +1);
}

// An arrow turns the ring and leaves the chosen colour as it is; the tab and item passed in are
// not used.
void CharacterCustomizationAvatar::PressedAssetsColorArrow(bool instant, int, int, int change) {
    MoveColors(instant, change);
}

void CharacterCustomizationAvatar::MoveColors(bool instant, int change) {
    const float seconds = instant ? 0 : DURATION_AVATAR_CHANGE;
    colours.Turn(change, seconds);
    // Restarting means that quick presses extend the time in which the selector follows the chips,
    // counted from the last press.
    if (change != 0) RestartRoutine(&CharacterCustomizationAvatar::UpdateSelectorFlagCoroutine, seconds);
}

Routine CharacterCustomizationAvatar::UpdateSelectorFlagCoroutine(float duration) {
    updateSelectorFlag = true;
    co_await Seconds(duration);
    updateSelectorFlag = false;
    // One more update after the wait places the mark for the final position, when Update no longer
    // does it.
    UpdateSelector();
    co_await NextFrame();
}

void CharacterCustomizationAvatar::UpdateSelector() {
    if (!assetsScript->GetUpdateAdditionalInfoFlag() || disabledSelector) return;
    const int tab = controllerScript->menuCategorySelectedId;
    const int item = controllerScript->GetMenuCategoryAssetSelectedId(-1);
    const int assets = Rules::AssetsCategoryOf(tab, Gender());
    bool first = false;
    bool second = false;
    // With nothing selected the mark is left alone and both highlights are switched off below.
    if (item != -1 && assets >= 0) {
        const int variant = At(colors[assets], item);
        first =
            (tab == ID_MENU_CATEGORY_HAIRSTYLE && item == ID_HAIRSTYLE_A && variant == ID_HAIRSTYLE_A_COLOR_WHITE) ||
            (tab == ID_MENU_CATEGORY_CLOTHES && item == ID_CLOTHES_TSHIRT && variant == ID_CLOTHES_TSHIRT_COLOR_WHITE);
        second = tab == ID_MENU_CATEGORY_HAIRSTYLE && item == ID_HAIRSTYLE_A &&
                 (variant == ID_HAIRSTYLE_A_COLOR_LIGHT_1 || variant == ID_HAIRSTYLE_A_COLOR_LIGHT_2);
        colours.Select(variant, Rules::VariantCountOf(assets, item));
    }
    colours.SetHighlights(first, second);
}

void CharacterCustomizationAvatar::PressedAssetsColor(int colorId, int menuCategorySelectedId,
                                                      int menuCategoryAssetSelectedId) {
    std::optional<int> previous;
    const int assets = Rules::AssetsCategoryOf(menuCategorySelectedId, Gender());
    if (menuCategoryAssetSelectedId != -1 && assets >= 0) {
        // The old variant has to be read before it is overwritten; it decides at the end whether
        // this was a change. It stays empty when no item was given.
        previous = At(colors[assets], menuCategoryAssetSelectedId);
        Put(colors[assets], menuCategoryAssetSelectedId, colorId);
        // Written to the record as well, so that a later LoadAvatar finds this choice for the
        // item.
        Put(AvatarRecord().assetsSelectedColors[assets], menuCategoryAssetSelectedId, colorId);
    }
    The::SaveData();
    UpdateSelector();
    assetsScript->ChangeAssetItemColor(menuCategorySelectedId, menuCategoryAssetSelectedId);
    // The item is the same, so ChangeCoroutine finds a different variant at most and fades the
    // tint.
    SetCurrentAvatarWithoutChange(menuCategorySelectedId);
    // Pressing the colour that is already chosen raises no unsaved change: with variant 2 chosen,
    // pressing 2 again leaves the save button's state as it was.
    if (previous && *previous != colorId) {
        controllerScript->SetMadeChange(true);
        controllerScript->SetActiveSaveFlag(true);
        controllerScript->DisableFromRoyalPassFlag();
    }
}

std::vector<int> CharacterCustomizationAvatar::GetCurrentAvatarColors(int assetsCategoryId) const {
    if (assetsCategoryId < 0 || assetsCategoryId >= TOTAL_ASSETS_CATEGORIES) return {};
    return colors[assetsCategoryId];
}

AssetColors CharacterCustomizationAvatar::GetCurrentAvatarColors() const {
    AssetColors worn;
    // Slot 0 holds no item, so assets id 0 is read from slot 1. Categories with nothing worn give
    // 0.
    for (int assets = 0; assets < TOTAL_ASSETS_CATEGORIES; ++assets)
        worn[assets] = At(colors[assets], currentAvatar[assets + 1]);
    return worn;
}

} // namespace Quorvel::Casino::Legacy
