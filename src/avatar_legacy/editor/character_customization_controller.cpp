/*
 * Runs the avatar editing screen: it takes the button presses, remembers the open category and the
 * chosen item of each assets category, and passes the work on to the avatar, the strip, the preset
 * menu and the clash warning. Init resets the flags and starts a coroutine that lays out the tabs
 * and then loads the avatar. Edits go through SetMadeChange and then SetActiveSaveFlag, in that
 * order, because the second reads what the first stored. Saved choices, badge counts and the flags
 * kept for a return from the royal pass live in the shared avatar record.
 */
#include "avatar_legacy/editor/character_customization_controller.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/clash_warning.h"
#include "avatar_legacy/editor/preset_menu.h"
#include "avatar_legacy/profile/profile_avatar_script.h"
#include "avatar_legacy/strip/character_customization_assets.h"
#include "core/audio/sound.h"
#include "core/avatar/avatar_view.h"
#include "core/services/the.h"
#include "engine/base/console.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino::Legacy {

using namespace CharacterCustomizationDefs;

// The controller

CharacterCustomizationController::CharacterCustomizationController() {
    Receive("PressedAddMenuCategoryNotification",
            &CharacterCustomizationController::PressedAddMenuCategoryNotification);
}

void CharacterCustomizationController::Awake() {
    InitItemNotifications();
}

void CharacterCustomizationController::Start() {
    Init(false);
}

void CharacterCustomizationController::Init(bool fromRoyalPass) {
    // The cover at full alpha is how the save button looks when it cannot be used, which agrees
    // with activeSaveFlag being cleared below.
    btnSaveInactive->SetAlpha(1).SetActive(true);
    presetMenu->Reset();
    changeCategoryFlag = madeChangeFlag = loadPresetFlag = loadAvatarFlag = false;
    activeSaveFlag = disabledChangeSaveFlag = false;
    fromRoyalPassFlag = fromRoyalPass;
    // Stays set until InitCoroutine has called LoadAvatar. If that coroutine were stopped earlier,
    // nothing in it would clear the flag again.
    assetsScript->SetDisabledDragFlag2(true);
    RestartRoutine(&CharacterCustomizationController::InitCoroutine);
}

Routine CharacterCustomizationController::InitCoroutine() {
    avatarScript->DisableUpdateLayers();
    presetMenu->InitPreset();
    InitItemNotifications();
    // Must come before LoadAvatar, which passes on the open category's selection. Every category
    // therefore starts at item 0.
    menuCategoryAssetSelectedId.fill(0);
    InitMenuCategory(true);
    co_await EndOfFrame();
    LoadAvatar(true);
    assetsScript->SetDisabledDragFlag2(false);
    co_await NextFrame();
}

void CharacterCustomizationController::LoadAvatar(bool instant) {
    // Only an instant load initialises the avatar script again; a later load keeps its state.
    if (instant) avatarScript->Init();
    loadAvatarFlag = true;
    avatarScript->SetBtnChangeGender();
    avatarScript->LoadAvatar(menuCategorySelectedId, GetMenuCategoryAssetSelectedId(-1), instant);
}

int CharacterCustomizationController::GetMenuCategoryAssetSelectedId(int categoryId) const {
    // Here -1 stands for the open category. The gender takes part in the lookup, so the same tab
    // can give another selection once the gender changes. A category with no assets of its own
    // answers 0.
    if (categoryId == -1) categoryId = menuCategorySelectedId;
    const int assets = Rules::AssetsCategoryOf(categoryId, avatarScript->Gender());
    return assets < 0 ? 0 : menuCategoryAssetSelectedId[assets];
}

void CharacterCustomizationController::SetMenuCategoryAssetSelectedId(int menuCategoryId, int value) {
    // Unlike the getter, this does not turn -1 into the open category, so callers must pass a real
    // id. A category without assets is ignored.
    const int assets = Rules::AssetsCategoryOf(menuCategoryId, avatarScript->Gender());
    if (assets >= 0) menuCategoryAssetSelectedId[assets] = value;
}

bool CharacterCustomizationController::IsWorking() const {
    // The strip's state blocks the button handlers, apart from the three that merely forward to
    // the preset menu.
    return assetsScript->IsWorking();
}

void CharacterCustomizationController::SetAssetsCount(int value, int total) {
    assetsCountInfo[0]->SetText(std::to_string(value));
    assetsCountInfo[1]->SetText(std::to_string(total));
}

// Flags and the save button

void CharacterCustomizationController::SetMadeChange(bool active) {
    // After a return from the royal pass the argument is ignored and the flag stored by
    // SaveAssetsCurrentSelection is used, so an unsaved change survives the trip.
    madeChangeFlag = fromRoyalPassFlag ? AvatarRecord().madeChangeFlag : active;
}

void CharacterCustomizationController::SetActiveSaveFlag(bool active) {
    // Stopped before the early return as well, so an earlier run waiting out its fade cannot
    // switch the cover off later.
    StopRoutine(&CharacterCustomizationController::SetActiveSaveFlagCoroutine);
    // A request made during these times is dropped, not queued; the button keeps its state until
    // someone asks again.
    if (disabledChangeSaveFlag || loadPresetFlag) return;
    // Asking for true is not enough in the normal case: with madeChangeFlag still false the result
    // is false. A shown clash warning then overrides either source, so a clashing outfit cannot be
    // saved.
    const bool wanted = fromRoyalPassFlag ? AvatarRecord().activeSaveFlag : madeChangeFlag && active;
    activeSaveFlag = wanted && !WarningShown();
    StartRoutine(&CharacterCustomizationController::SetActiveSaveFlagCoroutine);
}

// Fades the cover over the save button: in when saving is off, out when it is on. The cover is
// deactivated only after it has faded out, so the change is seen.
Routine CharacterCustomizationController::SetActiveSaveFlagCoroutine() {
    Object& cover = *btnSaveInactive;
    if (!activeSaveFlag) {
        if (!cover.IsActiveSelf()) cover.SetAlpha(0).SetActive(true);
        Tweens::Kill(cover);
        // A cover that is already opaque needs no tween.
        if (cover.Alpha() != 1) TweenAlpha(cover, 1, 0.1f);
    } else if (!disabledChangeSaveFlag && (cover.IsActiveSelf() || cover.Alpha() != 0)) {
        Tweens::Kill(cover);
        TweenAlpha(cover, 0, 0.1f);
        co_await Seconds(0.1f);
        // Both flags are read again because they may have changed during the wait.
        // DisableChangeSaveFlagCoroutine, for one, raises its flag without stopping this routine.
        // The cover then stays active at alpha 0, and the next run still catches it because the
        // test above also accepts an active cover.
        if (!disabledChangeSaveFlag && activeSaveFlag) cover.SetActive(false);
    }
    co_await NextFrame();
}

void CharacterCustomizationController::DisableChangeSaveFlag() {
    if (Owner().IsActiveInHierarchy())
        RestartRoutine(&CharacterCustomizationController::DisableChangeSaveFlagCoroutine);
}

Routine CharacterCustomizationController::DisableChangeSaveFlagCoroutine() {
    // For a quarter of a second SetActiveSaveFlag drops its requests and PressedBtnCategoryItem
    // ignores presses. Restarting the routine begins the time anew.
    disabledChangeSaveFlag = true;
    co_await Seconds(0.25f);
    disabledChangeSaveFlag = false;
    co_await NextFrame();
}

// Presets

void CharacterCustomizationController::PressedBtnPreset() {
    presetMenu->PressedBtnPreset();
}

void CharacterCustomizationController::PressedOverlay() {
    presetMenu->PressedOverlay();
}

void CharacterCustomizationController::PressedPresetItem(int id) {
    presetMenu->PressedPresetItem(id);
}

void CharacterCustomizationController::PressedBtnSavePreset() {
    // The cover is only a look, so activeSaveFlag is what really refuses the press. An open preset
    // overlay refuses it too.
    if (IsWorking() || !activeSaveFlag || presetMenu->OverlayShown()) return;
    PlayerDataAvatar& record = AvatarRecord();
    // Presets are counted from 0 in the record and from 1 in the log.
    Console::Line("SAVE> preset: {}", record.presetSelectedId + 1);
    PlaySoundClick();
    SetMadeChange(false);
    SetActiveSaveFlag(false);
    fromRoyalPassFlag = false;
    // Overwrites the selected preset's slot in place. The copy does not check lengths, so the slot
    // must be at least as long as the current avatar.
    std::ranges::copy(avatarScript->CurrentAvatar(), record.avatar[record.presetSelectedId].begin());
    const AssetColors colors = avatarScript->GetCurrentAvatarColors();
    std::ranges::copy(colors, record.avatarSelectedColors[record.presetSelectedId].begin());
    // Items and colours both have to be in the record by now, or the save would miss them.
    The::SaveData();
    avatarScript->SaveLayers();
    profileAvatarScript->LoadProfileAvatar();
    PlaySoundParticles();
}

// Stores a snapshot of the open category, its item and colour, the whole outfit and the two save
// flags. SetMadeChange and SetActiveSaveFlag read those flags back after Init has been called with
// fromRoyalPass.
void CharacterCustomizationController::SaveAssetsCurrentSelection() {
    PlayerDataAvatar& record = AvatarRecord();
    const int gender = avatarScript->Gender();
    const int assets = Rules::AssetsCategoryOf(menuCategorySelectedId, gender);
    const int item = GetMenuCategoryAssetSelectedId(-1);
    // Without an assets category the index is raised to 0 merely to make the call possible; the
    // next line then discards the result and takes colour 0. An item outside the list gets 0 as
    // well, such as item 7 among five colours.
    const std::vector<int> colors = avatarScript->GetCurrentAvatarColors(std::max(assets, 0));
    const int color = assets < 0 || item < 0 || item >= std::ssize(colors) ? 0 : colors[item];
    record.assetsCurrentSelection = {menuCategorySelectedId, item, color, gender == ID_GENDER_MALE ? 0 : 1};
    std::ranges::copy(avatarScript->CurrentAvatar(), record.assetsCurrentSelectionAll.begin());
    record.madeChangeFlag = madeChangeFlag;
    record.activeSaveFlag = activeSaveFlag;
    The::SaveData();
}

// Buttons

void CharacterCustomizationController::PressedBtnCategoryItem(int id) {
    if (disabledChangeSaveFlag || IsWorking()) return;
    // A clash has to be settled before leaving the tab, so the press only draws attention to the
    // warning.
    if (WarningShown()) {
        PunchWarning();
        return;
    }
    if (id == menuCategorySelectedId) return;
    // Set before InitMenuCategory, whose coroutine lays out the tabs around this id.
    menuCategorySelectedId = id;
    DisableChangeSaveFlag();
    avatarScript->DisableUpdateLayers();
    // Raised before the layout starts, since the layout ends by showing the navigation button, and
    // that is where the flag is taken.
    changeCategoryFlag = true;
    InitMenuCategory(false);
    assetsScript->SetAssetsItems(id, true);
    PlaySoundClick();
}

void CharacterCustomizationController::PressedArrowAvatarLeft() {
    if (IsWorking()) return;
    // The strip's arrows shift by +1 for left and -1 for right, the reverse of the colour arrows,
    // which pass -1 for left and +1 for right.
    assetsScript->ShiftAssetsItems(1);
    PlaySoundClick();
}

void CharacterCustomizationController::PressedArrowAvatarRight() {
    if (IsWorking()) return;
    assetsScript->ShiftAssetsItems(-1);
    PlaySoundClick();
}

void CharacterCustomizationController::PressedAssetsColor(int colorId) {
    if (IsWorking()) return;
    avatarScript->PressedAssetsColor(colorId, menuCategorySelectedId, GetMenuCategoryAssetSelectedId(-1));
    Sound::Play(*this, "avatar_legacy/chip");
}

void CharacterCustomizationController::PressedArrowAssetsColorsLeft() {
    if (IsWorking()) return;
    avatarScript->PressedAssetsColorArrow(true, menuCategorySelectedId, GetMenuCategoryAssetSelectedId(-1), -1);
    PlaySoundClick();
}

void CharacterCustomizationController::PressedArrowAssetsColorsRight() {
    if (IsWorking()) return;
    avatarScript->PressedAssetsColorArrow(true, menuCategorySelectedId, GetMenuCategoryAssetSelectedId(-1), +1);
    PlaySoundClick();
}

void CharacterCustomizationController::PressedBtnRandomize() {
    if (IsWorking()) return;
    Sound::Play(*this, "avatar_legacy/shuffle");
    avatarScript->Randomize();
}

void CharacterCustomizationController::PressedBtnChangeGender(int id) {
    if (IsWorking()) return;
    // The active one of the two objects marks the current gender, as SetBtnChangeGender sets them,
    // so only a press for the inactive one asks for a change.
    const bool other = (id == ID_GENDER_MALE && !btnChangeGender[0]->IsActiveSelf()) ||
                       (id == ID_GENDER_FEMALE && !btnChangeGender[1]->IsActiveSelf());
    if (!other) return;
    // Has to precede SetActiveSaveFlag, which would otherwise find no change made and keep saving
    // off.
    SetMadeChange(true);
    SetActiveSaveFlag(true);
    avatarScript->ChangeGender();
    PlaySoundClick();
}

void CharacterCustomizationController::ChangeGenderForced(int id) {
    // Unlike the button press, this neither waits for the strip nor raises the save flags itself.
    // The id indexes the array directly, so the test on the two genders also guards the bounds.
    if ((id == ID_GENDER_MALE || id == ID_GENDER_FEMALE) && !btnChangeGender[id]->IsActiveSelf())
        avatarScript->ChangeGender();
}

void CharacterCustomizationController::SetBtnChangeGender() {
    const int gender = avatarScript->Gender();
    // With any other gender both objects stay as they were.
    if (gender != ID_GENDER_MALE && gender != ID_GENDER_FEMALE) return;
    btnChangeGender[0]->SetActive(gender == ID_GENDER_MALE);
    btnChangeGender[1]->SetActive(gender == ID_GENDER_FEMALE);
}

void CharacterCustomizationController::PlaySoundClick() {
    Sound::Play(*this, "avatar_legacy/click");
}

void CharacterCustomizationController::PlaySoundParticles() {
    Sound::Play(*this, "avatar_legacy/saved");
}

// The warning

bool CharacterCustomizationController::WarningShown() const {
    return clashWarning->WarningShown();
}

std::span<const int> CharacterCustomizationController::CollidingAssetsCategories() const {
    return clashWarning->CollidingAssetsCategories();
}

void CharacterCustomizationController::CheckAssetsCompatibility() {
    clashWarning->CheckAssetsCompatibility();
}

void CharacterCustomizationController::ShowWarning(bool bPunch) {
    clashWarning->ShowWarning(bPunch);
}

void CharacterCustomizationController::HideWarning() {
    clashWarning->HideWarning();
}

void CharacterCustomizationController::PunchWarning() {
    clashWarning->PunchWarning();
}

// The category bar

void CharacterCustomizationController::InitItemNotifications() {
    // Scale 0 makes the first ShowItemNavigationCoroutine grow the button into view, as its punch
    // is kept for a button at full size.
    itemNavigation->SetScale(0).SetAlpha(0).SetActive(false);
    // The empty text makes the first count shown register as changed.
    itemNavigationValue->SetText("");
    for (const Ref<Object>& badge : categoryItemsNotification) badge->SetAlpha(0);
}

void CharacterCustomizationController::InitMenuCategory(bool instant) {
    RestartRoutine(&CharacterCustomizationController::InitMenuCategoryCoroutine, instant);
}

Routine CharacterCustomizationController::InitMenuCategoryCoroutine(bool instant) {
    // Lays out the category tabs around the open one, at once or gliding there.
    const int open = menuCategorySelectedId;
    const auto& counts = AvatarRecord().menuCategoryNotificationsCount;
    // Instant placement writes the position directly; otherwise the object glides there, and a
    // tween killed on it afterwards would leave it short of its place.
    const auto move = [&](Object& object, Vec2 to) {
        if (instant) {
            object.SetLocalPosition(to);
            return;
        }
        TweenLocalMove(object, to, DURATION_CHANGE_MENU_CATEGORY).SetEase(Ease::OutCubic);
    };

    // 1. The highlight slides under the open tab, kept within the bar's ends. All of them lie on the bar, whose own
    //    units are the same at every shape of the screen.
    const float x = std::clamp(categoryItems[open]->LocalPosition().x, categoryBtnLimits[0]->LocalPosition().x,
                               categoryBtnLimits[1]->LocalPosition().x);
    for (Object* highlight : {&*categoryBtn, &*categoryBtnOverlay}) {
        if (instant)
            highlight->SetLocalX(x);
        else
            TweenLocalMoveX(*highlight, x, DURATION_CHANGE_MENU_CATEGORY).SetEase(Ease::OutCubic);
    }

    // 2. How far each tab moves aside to make room for the open one's name, and how far its icon and badge draw apart
    //    when it carries a badge. The first and last tabs have room on one side only, so they are worked out apart.
    const float a = categoryItemsContentShift[0];
    const float b = categoryItemsContentShift[1];
    std::array<float, MENU> spread{};
    std::array<float, MENU> content{};
    for (int i = 0; i < MENU; ++i) {
        const bool badge = counts[i] >= 1;
        float d = 0;
        float e = 0;
        // With the first tab open, its own content moves by 2b. Its neighbour moves by 2b as well,
        // or by b with a spread of b/4 when it carries a badge.
        if (open == ID_MENU_CATEGORY_FACE) {
            if (i == 0) d = 2 * b;
            if (i == 1) d = badge ? b : 2 * b, e = badge ? b / 4 : 0;
        } else if (open == ID_MENU_CATEGORY_ACCESSORIES) {
            if (i == 6) d = 2 * a;
            if (i == 5) d = badge ? 3 * a : -2 * b, e = badge ? b / 4 : 0;
        } else {
            // With tab 3 open, tab 2 moves by a, or by 2a and a spread of b/4 if it has a badge.
            // Tab 4 moves by -a only without a badge, and the open tab itself stays at 0.
            if (i == open - 1) d = badge ? 2 * a : a, e = badge ? b / 4 : 0;
            if (i == open + 1 && !badge) d = -a;
        }
        content[i] = d;
        spread[i] = e;
    }
    // 3. Each tab takes its place: a closed one shows its icon (and badge), the open one adds its name.
    for (int i = 0; i < MENU; ++i) {
        Object& holder = *categoryItemsContent[i];
        if (holder.LocalPosition().x != content[i]) {
            // Height row 0 is for closed tabs and row 1 for the open one, except that the open
            // clothes tab has row 2 to itself.
            const int row = i != open ? 0 : open == ID_MENU_CATEGORY_CLOTHES ? 2 : 1;
            move(holder, {content[i], categoryItemsContentLocalPosY[row]});
        }
        const bool badge = counts[i] >= 1;
        // Before the moves: showing or hiding the badge stops what moves it.
        if (!badge) {
            HideMenuCategoryItemNotification(i);
        } else {
            categoryItemsNotificationValue[i]->SetText(std::to_string(counts[i]));
            ShowMenuCategoryItemNotification(i);
        }
        Object& icon = *categoryItemsIcon[i];
        Object& badgeObject = *categoryItemsNotification[i];
        const float iconY = icon.LocalPosition().y;
        if (i != open) {
            // The spread is added to the icon and taken from the badge below, so the two shift by
            // equal amounts in opposite directions. Without a badge the icon takes its single
            // place and no spread.
            move(icon,
                 {badge ? categoryItemsElementsLocalPosX2B[0] + spread[i] : categoryItemsElementsLocalPosX1, iconY});
            if (badge)
                move(badgeObject, {categoryItemsElementsLocalPosX2B[1] - spread[i], badgeObject.LocalPosition().y});
            HideMenuCategoryItemName(i);
        } else {
            Object& name = *categoryItemsName[i];
            // The open tab has one set of places for icon, name and badge, and another for icon
            // and name alone.
            move(icon, {badge ? categoryItemsElementsLocalPosX3[0] : categoryItemsElementsLocalPosX2A[0], iconY});
            // The name is placed at once even when the rest glides, because it appears by growing
            // where it stands.
            name.SetLocalX(badge ? categoryItemsElementsLocalPosX3[1] : categoryItemsElementsLocalPosX2A[1]);
            if (badge) move(badgeObject, {categoryItemsElementsLocalPosX3[2], badgeObject.LocalPosition().y});
            ShowMenuCategoryItemName(i);
        }
    }
    CheckMenuCategoryNotification();
    co_await NextFrame();
}

void CharacterCustomizationController::ShowOrHide(Object& object, bool show, float duration, Ease ease) {
    if (!Owner().IsActiveInHierarchy()) return;
    // Stops whatever is still animating the object, moves included, so a move has to be started
    // after this call and not before it.
    Tweens::Kill(object);
    if (show) {
        // Only an inactive object starts from nothing; one caught while hiding grows back from its
        // present size.
        if (!object.IsActiveSelf()) object.SetAlpha(0).SetScale(0).SetActive(true);
        TweenAlpha(object, 1, duration).SetEase(ease);
        TweenScale(object, 1, duration).SetEase(ease);
    } else if (object.IsActiveSelf()) {
        TweenAlpha(object, 0, duration).SetEase(ease);
        // Deactivation waits for the shrinking to end, otherwise the object would vanish at once.
        TweenScale(object, 0, duration).SetEase(ease).OnComplete(object, [&object] { object.SetActive(false); });
    }
}

void CharacterCustomizationController::ShowMenuCategoryItemName(int id) {
    ShowOrHide(*categoryItemsName[id], true, DURATION_SHOW_NAME, Ease::OutQuad);
}

void CharacterCustomizationController::HideMenuCategoryItemName(int id) {
    ShowOrHide(*categoryItemsName[id], false, DURATION_HIDE_NAME, Ease::OutQuad);
}

void CharacterCustomizationController::ShowMenuCategoryItemNotification(int id) {
    ShowOrHide(*categoryItemsNotification[id], true, DURATION_SHOW_NOTIFICATION, Ease::OutBack);
}

void CharacterCustomizationController::HideMenuCategoryItemNotification(int id) {
    ShowOrHide(*categoryItemsNotification[id], false, DURATION_HIDE_NOTIFICATION, Ease::Flash);
}

void CharacterCustomizationController::CheckMenuCategoryNotification() {
    if (AvatarRecord().menuCategoryNotificationsCount[menuCategorySelectedId] > 0)
        ShowItemNavigation();
    else
        HideItemNavigation();
}

void CharacterCustomizationController::ShowItemNavigation() {
    if (!Owner().IsActiveInHierarchy()) return;
    // The opposite routine is stopped first so that the two do not pull the button both ways.
    // HideItemNavigation does the same in reverse.
    StopRoutine(&CharacterCustomizationController::HideItemNavigationCoroutine);
    RestartRoutine(&CharacterCustomizationController::ShowItemNavigationCoroutine);
}

void CharacterCustomizationController::HideItemNavigation() {
    if (!Owner().IsActiveInHierarchy()) return;
    StopRoutine(&CharacterCustomizationController::ShowItemNavigationCoroutine);
    RestartRoutine(&CharacterCustomizationController::HideItemNavigationCoroutine);
}

Routine CharacterCustomizationController::ShowItemNavigationCoroutine() {
    // Kept before the text is replaced, as comparing the two is how a new count is noticed.
    const std::string before = itemNavigationValue->Text();
    itemNavigationValue->SetText(std::to_string(AvatarRecord().menuCategoryNotificationsCount[menuCategorySelectedId]));
    const bool changed = before != itemNavigationValue->Text();
    // Taken outside the condition below, where a changed count would short-circuit the call and
    // leave the flag for a later run.
    const bool categoryChanged = TakeChangeCategoryFlag();
    Object& button = *itemNavigation;
    button.SetActive(true);
    Tweens::Kill(button);
    // A button at full size has nothing to grow, so its icon is punched instead when the count
    // goes from 3 to 2 or another tab opens. A hidden or half-grown button is brought up to full
    // size.
    if (button.Scale().x == 1 && (changed || categoryChanged)) {
        TweenPunchScale(*itemNavigationIcon, {0.2f, 0.2f}, 0.25f, 10, 1);
        TweenAlpha(button, 1, 0.25f);
    } else {
        TweenScale(button, 1, 0.25f).SetEase(Ease::OutBack);
        TweenAlpha(button, 1, 0.25f).SetEase(Ease::OutBack);
    }
    co_await NextFrame();
}

Routine CharacterCustomizationController::HideItemNavigationCoroutine() {
    Object& button = *itemNavigation;
    Tweens::Kill(button);
    if (button.IsActiveSelf()) {
        TweenAlpha(button, 0, 0.25f).SetEase(Ease::InBack);
        TweenScale(button, 0, 0.25f).SetEase(Ease::InBack).OnComplete(button, [&button] { button.SetActive(false); });
    } else {
        // An inactive button needs no animation, but it is reset so that the next show grows it
        // from nothing.
        button.SetAlpha(0).SetScale(0);
    }
    co_await NextFrame();
}

void CharacterCustomizationController::PressedBtnItemNavigation() {
    if (IsWorking()) return;
    // The strip is held only while a jump runs.
    if (assetsScript->FindAssetItemWithNotification(menuCategorySelectedId, true)) PlaySoundClick();
}

void CharacterCustomizationController::PressedAddMenuCategoryNotification(int categoryId) {
    if (IsWorking()) return;
    Console::Line("> PressedAddMenuCategoryNotification(categoryId: {})", categoryId);
    PlayerDataAvatar& record = AvatarRecord();
    const std::optional<Rules::PickedBadge> picked =
        Rules::AddBadge(record, Random::Stream("avatar_legacy"), categoryId, menuCategorySelectedId,
                        GetMenuCategoryAssetSelectedId(categoryId), avatarScript->Gender());
    // Saved before the range check, so a call with an id outside the tabs still saves but changes
    // nothing on screen.
    The::SaveData();
    // Must stand before the count is read, since the id is used as an index there.
    if (categoryId < 0 || categoryId >= MENU) return;
    // No badges left in the category, so the markers on the strip's items go as well. Otherwise
    // only the picked item is marked, and only if its tab is open; for faces the gender has to
    // match too.
    if (record.menuCategoryNotificationsCount[categoryId] < 1) {
        assetsScript->DeactivateAllScrollingItemsNotifications();
    } else if (picked && categoryId == menuCategorySelectedId &&
               (categoryId != ID_MENU_CATEGORY_FACE || picked->gender == avatarScript->Gender())) {
        assetsScript->SetScrollingItemNotification(picked->item, true);
    }
    // Badge counts decide how the tabs are spaced, so the bar is laid out again, at once and
    // without gliding.
    InitMenuCategory(true);
}

} // namespace Quorvel::Casino::Legacy
