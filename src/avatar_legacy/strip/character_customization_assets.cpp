/*
 * Runs a looping strip of avatar assets that can be dragged, flung, stepped or scrolled to a
 * chosen item, and puts the item nearest the centre on the avatar. Moves act on the scrolling
 * items; Update then wraps these round the ring and copies their x to the upper and lower cells of
 * the shown row. Init has to record the resting places before SetCurrentAssetsCount lays out the
 * ring, and the ring has to exist before a scroll to a selection. The routines overlap in time and
 * settle who moves the strip through shared flags such as dragFlag and findAssetItemFlag.
 */
#include "avatar_legacy/strip/character_customization_assets.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/character_customization_controller.h"
#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/control.h"

#include <cmath>

namespace Quorvel::Casino::Legacy {

using namespace CharacterCustomizationDefs;

// The strip

void CharacterCustomizationAssets::Awake() {
    // Child order carries meaning: a child's index becomes the index of its scrolling item, and
    // within a row a cell's index becomes its asset id, so reordering the children changes which
    // asset a place on the strip stands for.
    for (Object* item : scrollingItemsContent->Children()) scrollingItems.emplace_back(*item);
    for (int row = 0; row < ROWS; ++row) {
        for (Object* cell : assetsItemsCategoryUpper[row]->Children())
            upperCells[row].emplace_back(cell->Get<CharacterCustomizationItem>());
        for (Object* cell : assetsItemsCategoryBottom[row]->Children())
            bottomCells[row].emplace_back(cell->Get<CharacterCustomizationItem>());
    }
    // The resting height is read from the second cell of the first row, so that row needs at least
    // two cells. Update returns cells outside the lift range to this height.
    defaultShiftY = upperCells[0][1]->Owner().LocalPosition().y;
    tweenerScrollingItems.resize(scrollingItems.size());
    tweenerEndPos.resize(scrollingItems.size());
    badgeRoutines.resize(scrollingItems.size());
    for (const Ref<Object>& item : scrollingItems) item->Child(0).SetAlpha(0).SetActive(false);
}

// A category without a row is mapped to row 0, so the result can index the row arrays without a
// further test.
int CharacterCustomizationAssets::AssetsRow() const {
    const int row = Rules::AssetsCategoryOf(controllerScript->menuCategorySelectedId, avatarScript->Gender());
    return std::max(row, 0);
}

int CharacterCustomizationAssets::GetAssetsItemsCount(int menuCategoryId) const {
    return Rules::TotalAssetsCount(menuCategoryId, avatarScript->Gender());
}

// Unlike AssetsRow, this tells a category without a row apart and answers it with an empty list.
std::vector<Ref<Object>> CharacterCustomizationAssets::GetAssetsItemsGameObjects(int menuCategoryId, bool upper) const {
    const int row = Rules::AssetsCategoryOf(menuCategoryId, avatarScript->Gender());
    std::vector<Ref<Object>> cells;
    if (row < 0 || row >= ROWS) return cells;
    for (const Ref<CharacterCustomizationItem>& cell : upper ? upperCells[row] : bottomCells[row])
        cells.emplace_back(cell->Owner());
    return cells;
}

// A slot is a place in the ring, and ring.positions turns it into an index into scrollingItems.
// The slot must be in use, because an entry of ring.positions can also be -1.
Object& CharacterCustomizationAssets::ScrollingItemOfSlot(int slot) const {
    return *scrollingItems[ring.positions[slot]];
}

// Just the first call has an effect. It must come before the strip moves, since the x values read
// here serve as the resting places from then on, and it needs at least two scrolling items to
// measure the spacing.
void CharacterCustomizationAssets::Init() {
    if (initialized) return;
    initialized = true;
    itemsLocalDistance = std::abs(scrollingItems[1]->LocalPosition().x - scrollingItems[0]->LocalPosition().x);
    for (const Ref<Object>& item : scrollingItems) scrollingItemsDefaultLocalPos.push_back(item->LocalPosition().x);
    StartRoutine(&CharacterCustomizationAssets::InitCoroutine);
}

// The rows are made active at alpha 0, so their cells can be numbered and coloured unseen. After
// the end of the frame the instant switch leaves the selected category's row on and turns the
// others off.
Routine CharacterCustomizationAssets::InitCoroutine() {
    for (int row = 0; row < ROWS; ++row) {
        assetsItemsCategoryUpper[row]->SetAlpha(0).SetActive(true);
        assetsItemsCategoryBottom[row]->SetAlpha(0).SetActive(true);
        const std::vector<int> colors = avatarScript->GetCurrentAvatarColors(row);
        const int count = Rules::EntriesOf(row);
        for (auto* cells : {&upperCells[row], &bottomCells[row]}) {
            for (int i = 0; i < std::ssize(*cells); ++i) {
                CharacterCustomizationItem& cell = *(*cells)[i];
                cell.Owner().SetActive(i < count).SetScale(ASSET_ITEM_DEFAULT_SCALE);
                cell.id = i;
                // Rows after the female face row leave cell 0 uncoloured; up to that row cell 0 is
                // coloured like the rest. A cell with no stored colour gets colour 0.
                const bool drawn = row <= ID_ASSETS_CATEGORY_FACE_FEMALE || i >= 1;
                if (i < count && drawn) cell.SetColor(i < std::ssize(colors) ? colors[i] : 0);
            }
        }
    }
    co_await EndOfFrame();
    SetAssetsItemsCategories(controllerScript->menuCategorySelectedId, true);
    co_await NextFrame();
}

void CharacterCustomizationAssets::SetAssetsItems(int categoryId, bool instant) {
    findAssetItemFlag = false;
    Init();
    // An inactive strip is initialised but not scrolled. Both flags are dropped here because the
    // routine that would otherwise clear them is not started.
    if (!Owner().IsActiveInHierarchy()) {
        disabledNextStopFindCoroutine = false;
        disabledDragFlag = false;
        return;
    }
    StartRoutine(&CharacterCustomizationAssets::SetAssetsItemsCoroutine, categoryId, instant);
}

Routine CharacterCustomizationAssets::SetAssetsItemsCoroutine(int categoryId, bool instant) {
    // The ring is laid out first, because the scroll below looks up its target through
    // ring.positions and limits it by ring.count.
    SetCurrentAssetsCount(avatarScript->GetTotalAssetsCount(categoryId));
    co_await EndOfFrame();
    SetAssetsItemsCategories(categoryId, false);
    ScrollToSelectedAssetItem(avatarScript->CurrentAvatar(), categoryId, instant, false);
    co_await EndOfFrame();
    SetActualScrollingItemsNotifications();
    co_await NextFrame();
}

void CharacterCustomizationAssets::SetCurrentAssetsCount(int value) {
    // The layout is rebuilt just for a new count, but the places are set on every call, since two
    // categories with equal counts can have different shifts.
    if (value != ring.count || !positionsBuilt) {
        ring = Rules::LayOutRing(int(scrollingItems.size()), value);
        // One full turn of the ring, which is what Update adds or takes away at the ends. With
        // items 200 apart and a count of 8 it is 1600.
        scrollingItemsLength =
            (scrollingItemsDefaultLocalPos[1] - scrollingItemsDefaultLocalPos[0]) * float(ring.count);
        positionsBuilt = true;
    }
    SetCurrentPositions();
}

void CharacterCustomizationAssets::SetCurrentPositions() {
    // Items strictly between the two limits are switched off first, then the ones the ring uses
    // are switched on.
    for (int item = ring.limits[0] + 1; item < ring.limits[1]; ++item) scrollingItems[item]->SetActive(false);
    for (int slot = 0; slot < ring.count; ++slot) scrollingItems[ring.positions[slot]]->SetActive(true);
    const int shift = assetsItemsShift[AssetsRow()];
    for (int slot = 0; slot < ring.count; ++slot) {
        Object& item = ScrollingItemOfSlot(slot);
        // The slot equal to the shift gets place 0 and the others follow round the ring. The
        // second remainder handles negative differences: with a count of 10, a shift of 3 and slot
        // 1, -2 becomes 8. A count of 0 never gets here, as the loop does not run.
        const int place = ((slot - shift) % ring.count + ring.count) % ring.count;
        const float x = scrollingItemsDefaultLocalPos[ring.positions[place]];
        if (item.LocalPosition().x != x) item.SetLocalX(x);
    }
}

void CharacterCustomizationAssets::Update() {
    if (ring.count <= 0 || !initialized) return;
    // Slots beyond the category's own number of assets are left out, even if the ring has more.
    const int n = std::min(GetAssetsItemsCount(controllerScript->menuCategorySelectedId), ring.count);
    // 1. The strip is a ring: an item that scrolls past one end comes round at the other.
    const float right = scrollingItemsDefaultLocalPos[ring.limits[0]] + 100;
    const float left = scrollingItemsDefaultLocalPos[ring.limits[1]] - 100;
    for (int slot = 0; slot < n; ++slot) {
        const int index = ring.positions[slot];
        Object& item = *scrollingItems[index];
        if (!item.IsActiveSelf()) continue;
        const float x = item.LocalPosition().x;
        // An item past the right bound goes back by a full turn, one past the left bound goes
        // forward by a full turn, and the rest stay. The margin of 100 on both bounds keeps an
        // item resting on the last place from wrapping.
        const float by = x > right ? -scrollingItemsLength : x < left ? scrollingItemsLength : 0;
        if (by == 0) continue;
        item.SetLocalX(x + by);
        // A fling carries on across the seam.
        if (tweenerScrollingItems[index].IsPlaying()) {
            // The recorded end moves with the running tween, so the two go on naming the same
            // resting point after the jump.
            tweenerEndPos[index] += by;
            tweenerScrollingItems[index].Shift({by, 0});
        }
    }

    // 2. The cells of the shown row follow their items. Near the centre a cell rises and grows, and its lower half
    // fades
    //    as it gets there.
    const int row = AssetsRow();
    const float limitShift = LIMIT_DISTANCE_FOR_SHIFT_MULTIPLIER * itemsLocalDistance;
    const float limitScale = LIMIT_DISTANCE_FOR_SCALE_MULTIPLIER * itemsLocalDistance;
    const float limitHide = LIMIT_DISTANCE_FOR_HIDE_MULTIPLIER * itemsLocalDistance;
    const float limitHide2 = LIMIT_DISTANCE_FOR_HIDE_MULTIPLIER_2 * itemsLocalDistance;
    // The lift is counted in quarter spacings.
    const float lift = ASSET_ITEM_MAX_SHIFT_Y * itemsLocalDistance / 4;
    for (int slot = 0; slot < n && slot < std::ssize(upperCells[row]); ++slot) {
        const Object& item = ScrollingItemOfSlot(slot);
        if (!item.IsActiveSelf()) continue;
        Object& upper = upperCells[row][slot]->Owner();
        Object& bottom = bottomCells[row][slot]->Owner();
        const float x = item.LocalPosition().x;
        upper.SetLocalX(x);
        bottom.SetLocalX(x);
        // Cells far from the centre are off the stage: they are not drawn.
        const bool near = IsInLimitDistanceForRender(x);
        // Alpha is written just when a cell crosses the render limit. Outside it the cell still
        // follows in x but keeps its last height and scale until it comes back in range.
        if ((upper.Alpha() > 0) != near) upper.SetAlpha(near ? 1 : 0), bottom.SetAlpha(near ? 1 : 0);
        if (!near) continue;
        const float distance = std::abs(x);
        // A cell that rests one spacing out sits at the resting height, also where the sums that brought it there
        // left it a hair short of the spacing.
        const float y =
            distance < limitShift - REST_TOLERANCE ? defaultShiftY + lift * distance / limitShift : defaultShiftY;
        // Both halves receive height and scale together, so comparing the lower one is enough to
        // skip needless writes.
        if (bottom.LocalPosition().y != y) upper.SetLocalY(y), bottom.SetLocalY(y);
        // The scale runs in a straight line from the maximum at the centre to the default at
        // limitScale; half way out it is midway between the two.
        const float scale = distance < limitScale
                                ? ASSET_ITEM_DEFAULT_SCALE +
                                      (1 - distance / limitScale) * (ASSET_ITEM_MAX_SCALE - ASSET_ITEM_DEFAULT_SCALE)
                                : ASSET_ITEM_DEFAULT_SCALE;
        if (bottom.Scale().x != scale) upper.SetScale(scale), bottom.SetScale(scale);
        const float alpha = distance >= limitHide    ? 1
                            : distance <= limitHide2 ? 0
                                                     : (distance - limitHide2) / limitHide;
        bottomCells[row][slot]->SetAlpha(alpha);
    }
}

void CharacterCustomizationAssets::SetAssetsItemsCategories(int categoryId, bool instant) {
    if (!instant) {
        StartRoutine(&CharacterCustomizationAssets::SetAssetsItemsCategoriesCoroutine, categoryId);
        return;
    }
    for (int row = 0; row < ROWS; ++row) {
        const bool mine = Rules::AssetsCategoryOf(categoryId, avatarScript->Gender()) == row;
        assetsItemsCategoryUpper[row]->SetAlpha(mine ? 1 : 0).SetActive(mine);
        assetsItemsCategoryBottom[row]->SetAlpha(mine ? 1 : 0).SetActive(mine);
    }
}

// The upper half switches at once while the lower half fades, so the upper half's active state
// tells whether a row is shown. A row that is already fading out is inactive above and is not
// started again.
Routine CharacterCustomizationAssets::SetAssetsItemsCategoriesCoroutine(int categoryId) {
    for (int row = 0; row < ROWS; ++row) {
        Object& upper = *assetsItemsCategoryUpper[row];
        Object& bottom = *assetsItemsCategoryBottom[row];
        if (Rules::AssetsCategoryOf(categoryId, avatarScript->Gender()) == row) {
            // A fade-out still running from an earlier switch would end by deactivating the lower
            // half of the row that is now wanted, so it is killed before the fade-in.
            Tweens::Kill(bottom);
            if (!upper.IsActiveSelf()) bottom.SetAlpha(0), upper.SetActive(true), bottom.SetActive(true);
            upper.SetAlpha(1);
            TweenAlpha(bottom, 1, DURATION_ASSETS_CHANGE);
        } else if (upper.IsActiveSelf()) {
            upper.SetAlpha(0).SetActive(false);
            Tweens::Kill(bottom);
            TweenAlpha(bottom, 0, DURATION_ASSETS_CHANGE).OnComplete(bottom, [&bottom] { bottom.SetActive(false); });
        }
    }
    co_await NextFrame();
}

// Both halves are coloured, as a cell is made of an upper and a lower part. A category without a
// row, a negative id or an id past the cells changes nothing.
void CharacterCustomizationAssets::ChangeAssetItemColor(int categoryId, int selectedAssetId) {
    const int row = Rules::AssetsCategoryOf(categoryId, avatarScript->Gender());
    if (row < 0 || selectedAssetId < 0) return;
    const std::vector<int> colors = avatarScript->GetCurrentAvatarColors(row);
    const int color = selectedAssetId < std::ssize(colors) ? colors[selectedAssetId] : 0;
    for (auto* cells : {&upperCells[row], &bottomCells[row]})
        if (selectedAssetId < std::ssize(*cells)) (*cells)[selectedAssetId]->SetColor(color);
}

// Moves

bool CharacterCustomizationAssets::IsWorking() {
    // Asking has a side effect: while autoScrollFlag is set, a call starts the half-second timer
    // that clears it. The check for a running timer keeps repeated polling from starting it over.
    if (autoScrollFlag && !IsRunning(&CharacterCustomizationAssets::DisableAutoScrollFlag))
        StartRoutine(&CharacterCustomizationAssets::DisableAutoScrollFlag);
    return dragFlag || findAssetItemFlag || autoScrollFlag || mainFlag || disabledDragFlag;
}

Routine CharacterCustomizationAssets::DisableAutoScrollFlag() {
    co_await Seconds(0.5f);
    autoScrollFlag = false;
}

// Leaves disabledDragFlag and endDragFlag as they are; FindNearestItemCoroutine clears those two
// itself when the strip has come to rest.
void CharacterCustomizationAssets::UnsetMainFlag() {
    mainFlag = dragFlag = findAssetItemFlag = autoScrollFlag = false;
}

void CharacterCustomizationAssets::KillTweens() {
    for (const Tween& tween : tweenerScrollingItems) tween.Kill();
}

void CharacterCustomizationAssets::StopFindNearestItemCoroutine(bool killTweeners) {
    if (killTweeners) KillTweens();
}

// Inactive items move too, so the spacing between items is kept. Each end point is counted from
// where the item is now, and is recorded so that Update can correct it when the item wraps.
void CharacterCustomizationAssets::MoveAll(float by, float seconds, Ease ease) {
    for (std::size_t k = 0; k < scrollingItems.size(); ++k) {
        Object& item = *scrollingItems[k];
        tweenerEndPos[k] = item.LocalPosition().x + by;
        tweenerScrollingItems[k] = TweenLocalMoveX(item, tweenerEndPos[k], seconds).SetEase(ease);
    }
}

// Gives an index into scrollingItems, not an asset id. Inactive items and those outside the render
// distance do not count, the lower index wins a tie, and 0 is the answer when nothing qualifies.
int CharacterCustomizationAssets::GetNearestScrollingItemId() const {
    int nearest = -1;
    float best = 0;
    for (int k = 0; k < std::ssize(scrollingItems); ++k) {
        const Object& item = *scrollingItems[k];
        const float x = std::abs(item.LocalPosition().x);
        if (!item.IsActiveSelf() || !IsInLimitDistanceForRender(x)) continue;
        if (nearest == -1 || x < best) nearest = k, best = x;
    }
    return std::max(nearest, 0);
}

// Turns the nearest item back into its slot in the ring, which is also the asset id. Before the
// ring is built the answer is 0, and an item without a slot gives -1.
int CharacterCustomizationAssets::GetNearestAssetId() const {
    if (!positionsBuilt) return 0;
    const int item = GetNearestScrollingItemId();
    const auto found = std::ranges::find(ring.positions, item);
    return found == ring.positions.end() ? -1 : int(found - ring.positions.begin());
}

void CharacterCustomizationAssets::FindNearestItemInstant(bool updateAdditionalInfo) {
    updateAdditionalInfoFlag = updateAdditionalInfo;
    const int item = GetNearestScrollingItemId();
    const auto found = std::ranges::find(ring.positions, item);
    const int slot = found == ring.positions.end() ? 0 : int(found - ring.positions.begin());
    // The slot is remembered for this row, so that SetCurrentPositions can put the same asset back
    // at the centre when the category is shown again.
    assetsItemsShift[AssetsRow()] = slot;
    avatarScript->SetCurrentAvatarInstant(controllerScript->menuCategorySelectedId, slot, updateAdditionalInfoFlag);
}

float CharacterCustomizationAssets::TouchX(const PointerEvent& event) {
    // Scales the pointer by the ratio of screen height to WORLD_HEIGHT: on a screen twice that
    // height, an x of 10 becomes 20.
    return event.position.x * Screen::Size().y / Screen::WORLD_HEIGHT;
}

void CharacterCustomizationAssets::BeginDrag(const PointerEvent& event) {
    if (disabledDragFlag || disabledDragFlag2 || !positionsBuilt) return;
    pointerPosX = TouchX(event);
    avatarScript->SetScrollToItemFlag(false);
    // The tweens stop before the nearest item is looked up, so a glide that was under way cannot
    // carry the strip on under the finger.
    KillTweens();
    FindNearestItemInstant(true);
    endDragFlag = findAssetItemFlag = autoScrollFlag = false;
    dragFlag = mainFlag = true;
    shiftX = 0;
    dragDirection = 0;
    // This is an index into scrollingItems. Drag and EndDragCoroutine compare against it to tell
    // whether the gesture has brought another item to the centre.
    oldSelectedAsset = GetNearestScrollingItemId();
}

void CharacterCustomizationAssets::Drag(const PointerEvent& event) {
    if (!dragFlag) return;
    KillTweens();
    findAssetItemFlag = false;
    const float x = TouchX(event);
    // The last direction is kept aside for EndDragCoroutine, which falls back on it when
    // dragDirection is 0.
    if (dragDirection != 0) oldDragDirection = dragDirection;
    if (x > pointerPosX)
        dragDirection = 1;
    else if (x < pointerPosX)
        dragDirection = -1;
    shiftX = std::abs(x - pointerPosX);
    pointerPosX = x;
    // The strip runs ahead of the finger by half: a move of 10 shifts the items by 15.
    for (const Ref<Object>& item : scrollingItems)
        item->SetLocalX(item->LocalPosition().x + 1.5f * shiftX * float(dragDirection));
    FindNearestItemInstant(true);
    StartRoutine(&CharacterCustomizationAssets::CancelDragCounterCoroutine);
    if (GetNearestScrollingItemId() != oldSelectedAsset) controllerScript->SetMadeChange(true);
}

// Forgets the direction 0.05 seconds later, so a finger that holds still before letting go
// releases the strip without a fling. A further move sets the direction again.
Routine CharacterCustomizationAssets::CancelDragCounterCoroutine() {
    if (dragDirection == 0 && oldDragDirection == 0) co_return;
    co_await Seconds(0.05f);
    dragDirection = oldDragDirection = 0;
}

void CharacterCustomizationAssets::EndDrag(const PointerEvent& event) {
    if (!dragFlag) return;
    avatarScript->SetScrollToItemFlag(true);
    const float x = TouchX(event);
    if (dragDirection != 0) oldDragDirection = dragDirection;
    if (x != pointerPosX) dragDirection = x > pointerPosX ? 1 : -1;
    // Measures just the last stretch since the previous Drag, so the fling depends on the speed at
    // release and not on the length of the whole drag.
    shiftX = std::abs(x - pointerPosX);
    pointerPosX = x;
    Sound::Play(*this, "avatar_legacy/swish");
    EndDrag2();
}

// findAssetItemFlag keeps the search in FindNearestItemCoroutine going, and endDragFlag later lets
// its glide begin. Dropping dragFlag is needed too, as that glide gives way to a drag.
void CharacterCustomizationAssets::EndDrag2() {
    if (!dragFlag) return;
    KillTweens();
    dragFlag = false;
    findAssetItemFlag = mainFlag = endDragFlag = true;
    StartRoutine(&CharacterCustomizationAssets::EndDragCoroutine);
}

// Acts as a drag that is released at once: dragFlag is set first because EndDrag2 returns without
// it. The sign of change gives the direction, and its size multiplies the fling.
void CharacterCustomizationAssets::ShiftAssetsItems(int change) {
    if (dragFlag) return;
    findAssetItemFlag = false;
    dragFlag = mainFlag = true;
    dragDirection = change;
    shiftX = MIN_SLOWING_DOWN_SPEED * 3.5f;
    EndDrag2();
}

Routine CharacterCustomizationAssets::EndDragCoroutine() {
    const float d = itemsLocalDistance;
    // A weak release still counts as a quarter of a spacing. The raised value also picks the fling
    // class.
    shiftX = std::max(shiftX, 0.25f * d);
    scrollShiftMultiplierType = Rules::FlingClass(shiftX, d);
    const int direction = dragDirection != 0 ? dragDirection : oldDragDirection;
    // No direction at all means a release in place: the strip just settles on what is nearest, and
    // the duration stays 0.
    scrollToCurrentAsset = direction == 0;
    float duration = 0;
    if (direction != 0) {
        const float fling = float(direction) * shiftX;
        // The time comes from the shift before the class multiplier is applied. A shift of 400
        // gives a duration of 0.4 seconds and a tween of 0.5 seconds.
        duration = std::abs(fling) / 1000;
        MoveAll(fling * Rules::FLING_MULTIPLIERS[scrollShiftMultiplierType], 1.25f * duration, Ease::OutQuart);
    }
    StartRoutine(&CharacterCustomizationAssets::SetAssetsCountCoroutine, duration);
    StartRoutine(&CharacterCustomizationAssets::FindNearestItemCoroutine, false, duration, -1);
    if (GetNearestScrollingItemId() != oldSelectedAsset) controllerScript->SetMadeChange(true);
    co_await NextFrame();
}

// Refreshes the count once at the start and then on each frame until the duration has passed; a
// duration of 0 gives a single refresh.
Routine CharacterCustomizationAssets::SetAssetsCountCoroutine(float duration) {
    avatarScript->SetAssetsCount();
    for (float passed = 0; passed < duration;) {
        co_await NextFrame();
        passed += Time::Delta();
        avatarScript->SetAssetsCount();
    }
}

Routine CharacterCustomizationAssets::FindNearestItemCoroutine(bool shortDelay, float duration, int target) {
    // Brings the strip to rest with an item at its centre once a fling has slowed.
    // 1. Wait while the fling slows, for a share of its length that grows with its strength, or a quarter of it
    //    when a short wait is asked for.
    const float d = itemsLocalDistance;
    // Taken before the wait, so that the end of the routine can tell whether the strip came to
    // rest on another item than the one it started from.
    const int defaultId = GetNearestScrollingItemId();
    // In the short case a duration of 0.8 waits 0.2 seconds, while 0.2 is raised to the lower
    // bound of 0.1. A duration of 0 does not wait.
    if (duration > 0)
        co_await Seconds(shortDelay ? std::clamp(duration / 4, 0.1f, 1.0f)
                                    : std::max(duration * Rules::SNAP_DELAYS[scrollShiftMultiplierType], 0.1f));
    // 2. Look for the item coming into the centre (or for the one asked for), again and again while the strip still
    //    moves; failing that, the nearest.
    const float window = target == -1 ? 0.5f * d : d;
    int id = -1;
    // The search repeats every 0.05 seconds for as long as findAssetItemFlag stays set. A new drag
    // clears that flag, which ends the loop, and the test after it then gives up the glide.
    for (;;) {
        for (int k = 0; k < std::ssize(scrollingItems) && id == -1; ++k) {
            const Object& item = *scrollingItems[k];
            const float x = item.LocalPosition().x;
            if (item.IsActiveSelf() && (target == -1 || k == target) && IsInLimitDistanceForRender(x) && x >= -window &&
                x <= window) {
                id = k;
                // Clearing the flag marks the search as done; the glide below does not start while
                // it is set.
                findAssetItemFlag = false;
            }
        }
        if (id != -1 || !findAssetItemFlag) break;
        co_await Seconds(0.05f);
    }
    if (id == -1) id = GetNearestScrollingItemId();
    // 3. Glide it to the centre, unless a new drag has begun meanwhile, which leaves the strip to the finger.
    const auto proceed = [&] { return !dragFlag && !findAssetItemFlag && (target != -1 || endDragFlag); };
    if (!proceed()) co_return;
    KillTweens();
    const float x = scrollingItems[id]->LocalPosition().x;
    // An item 200 from the centre takes 0.25 seconds to get there.
    const float seconds = 1.25f * std::abs(x) / 1000;
    MoveAll(-x, seconds, Ease::OutQuart);
    StartRoutine(&CharacterCustomizationAssets::SetAssetsCountCoroutine, seconds);
    co_await Seconds(seconds);
    // Tested again because a drag may have begun during the glide. In that case the flags now
    // belong to the drag and must not be cleared here.
    if (!proceed()) co_return;
    // 4. At rest: the centre's item is worn, and a change of item counts as an edit that may be saved.
    avatarScript->SetScrollToItemFlag(false);
    FindNearestItemInstant(true);
    shiftX = 0;
    dragDirection = 0;
    UnsetMainFlag();
    endDragFlag = disabledDragFlag = false;
    co_await EndOfFrame();
    // Coming to rest on the starting item is no edit, except after a release without direction,
    // which scrollToCurrentAsset marks.
    if (scrollToCurrentAsset || id != defaultId) {
        controllerScript->SetMadeChange(true);
        controllerScript->SetActiveSaveFlag(true);
        controllerScript->DisableFromRoyalPassFlag();
    }
    controllerScript->LoadPresetFlag(false);
    controllerScript->DeactivateLoadAvatarFlag();
}

// Brings the asset stored in the avatar to the centre in one of three ways: nothing moves if it is
// there already, the strip jumps if instant, and otherwise it scrolls in a routine.
void CharacterCustomizationAssets::ScrollToSelectedAssetItem(const Avatar& avatar, int categoryId, bool instant,
                                                             bool rightDirectionOnly) {
    autoScrollFlag = true;
    const int current = GetNearestScrollingItemId();
    const int slot = Rules::SlotOf(categoryId, avatar[ID_AVATAR_CATEGORY_GENDER]);
    // Here slot indexes the avatar's values, item is the place in the ring and selected the index
    // into scrollingItems. The stored value is held within the ring: with a count of 10, a value
    // of 12 becomes 9. A category without a slot uses 0.
    const int item = slot < 0 ? 0 : std::clamp(avatar[slot], 0, std::max(0, ring.count - 1));
    const int selected = ring.positions[item];
    const auto settle = [this] {
        mainFlag = dragFlag = findAssetItemFlag = autoScrollFlag = disabledDragFlag = false;
        avatarScript->SetScrollToItemFlag(false);
    };
    if (current == selected) {
        FindNearestItemInstant(true);
        settle();
    } else if (!instant) {
        // disabledNextStopFindCoroutine spares the running tweens for one call and is then reset.
        if (!disabledNextStopFindCoroutine) KillTweens();
        StartRoutine(&CharacterCustomizationAssets::ScrollToSelectedAssetItemCoroutine, selected, current,
                     rightDirectionOnly);
        disabledNextStopFindCoroutine = false;
        // Returns early because FindNearestItemCoroutine updates the controller itself once the
        // strip is at rest.
        return;
    } else {
        if (selected >= 0 && selected < std::ssize(scrollingItems)) {
            // Shifting every item by the same amount puts the selected one at 0 and keeps the
            // spacing. Items pushed past an end are wrapped by the next Update.
            const float by = -scrollingItems[selected]->LocalPosition().x;
            for (const Ref<Object>& scrolling : scrollingItems) scrolling->SetLocalX(scrolling->LocalPosition().x + by);
            FindNearestItemInstant(true);
        }
        settle();
        controllerScript->SetMadeChange(true);
        controllerScript->SetActiveSaveFlag(true);
    }
    controllerScript->DisableFromRoyalPassFlag();
    controllerScript->LoadPresetFlag(false);
    controllerScript->DeactivateLoadAvatarFlag();
    disabledNextStopFindCoroutine = false;
}

Routine CharacterCustomizationAssets::ScrollToSelectedAssetItemCoroutine(int selected, int current,
                                                                         bool rightDirectionOnly) {
    // Without this flag FindNearestItemCoroutine would look for the target just once instead of
    // waiting for it to come near.
    findAssetItemFlag = true;
    const auto slotOf = [&](int item) {
        const auto found = std::ranges::find(ring.positions.begin(), ring.positions.begin() + ring.count, item);
        return found == ring.positions.begin() + ring.count ? 0 : int(found - ring.positions.begin());
    };
    auto [right, left] = Rules::RingDistances(slotOf(current), slotOf(selected), ring.count);
    // Makes the left way one step longer, so the comparisons below choose the right way.
    if (rightDirectionOnly) left = right + 1;
    const float d = itemsLocalDistance;
    // The shorter way round wins, and a tie goes right. With right 3 and left 7 the strip moves by
    // -3 spacings; with right 7 and left 3, by +3.
    const int steps = right > left ? left : right;
    shiftX = d * float(steps);
    scrollToCurrentAsset = false;
    const float move = right > left ? d * float(steps) : -d * float(steps);
    dragDirection = right > left ? 1 : -1;
    const float duration = std::abs(move) / 1000;
    // Overshoots by 2 percent, which is 0.06 of a spacing for 3 steps. That stays within the full
    // spacing in which FindNearestItemCoroutine accepts a target, and its glide takes the rest
    // back.
    MoveAll(1.02f * move, 0.3f * (1 - 0.03f * float(steps)) * duration, Ease::Linear);
    StartRoutine(&CharacterCustomizationAssets::SetAssetsCountCoroutine, duration);
    StartRoutine(&CharacterCustomizationAssets::FindNearestItemCoroutine, true, duration, selected);
    co_await NextFrame();
}

// Badges

void CharacterCustomizationAssets::ShowBadge(int scrollingItem, bool show) {
    Object& badge = scrollingItems[scrollingItem]->Child(0);
    RoutineHandle& routine = badgeRoutines[scrollingItem];
    // One routine is kept per badge, so a newer request cancels one that is still waiting.
    routine.Stop();
    // The badge and the wish are passed as parameters and not captured: parameters live in the
    // coroutine's own frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    routine = StartRoutine([](Object& badge, bool show) -> Routine {
        // Hiding waits for the end of the frame, so a show request in the same frame can still
        // cancel it and the badge does not flicker.
        if (!show) co_await EndOfFrame();
        // A newer fade decides what the badge ends as.
        Tweens::Kill(badge);
        if (show) {
            if (!badge.IsActiveSelf()) badge.SetAlpha(0).SetActive(true);
            TweenAlpha(badge, 1, DURATION_ASSETS_CHANGE);
        } else if (badge.IsActiveSelf()) {
            TweenAlpha(badge, 0, DURATION_ASSETS_CHANGE).OnComplete(badge, [&badge] { badge.SetActive(false); });
        }
        co_await NextFrame();
    }(badge, show));
}

void CharacterCustomizationAssets::SetScrollingItemNotification(int id, bool active) {
    // The id is a slot, and slots the ring does not use are skipped. Callers can therefore loop
    // over the number of scrolling items.
    if (id < 0 || id >= std::ssize(ring.positions) || ring.positions[id] == -1) return;
    ShowBadge(ring.positions[id], active);
}

void CharacterCustomizationAssets::SetActualScrollingItemsNotifications() {
    const std::vector<bool>* list = Rules::BadgesOf(The::PlayerManager().DataAvatar,
                                                    controllerScript->menuCategorySelectedId, avatarScript->Gender());
    if (!list) return;
    // Slots beyond the end of the list are switched off, which clears badges left by a category
    // with more assets.
    for (int id = 0; id < std::ssize(scrollingItems); ++id)
        SetScrollingItemNotification(id, id < std::ssize(*list) && (*list)[id]);
}

void CharacterCustomizationAssets::DeactivateAllScrollingItemsNotifications() {
    for (int id = 0; id < std::ssize(scrollingItems); ++id) SetScrollingItemNotification(id, false);
}

void CharacterCustomizationAssets::CheckCurrentItemNotification() {
    // Further calls in the same frame end here until CheckItemNotificationEnableCoroutine lifts
    // the block.
    if (checkItemNotificationDisabled) return;
    StartRoutine(&CharacterCustomizationAssets::CheckItemNotificationEnableCoroutine);
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    const int category = controllerScript->menuCategorySelectedId;
    const int id = controllerScript->GetMenuCategoryAssetSelectedId(category);
    if (category < 0 || category >= TOTAL_MENU_CATEGORIES || record.menuCategoryNotificationsCount[category] < 1)
        return;
    std::vector<bool>* list = Rules::BadgesOf(record, category, avatarScript->Gender());
    if (!list || id < 0 || id >= std::ssize(*list) || !(*list)[id]) return;
    (*list)[id] = false;
    if (record.menuCategoryNotificationsCount[category] > 0) --record.menuCategoryNotificationsCount[category];
    // The mark and the count are both changed before saving, so the stored record stays
    // consistent, and the menu is then refreshed from the new count.
    The::SaveData();
    controllerScript->InitMenuCategory(false);
    SetScrollingItemNotification(id, false);
}

Routine CharacterCustomizationAssets::CheckItemNotificationEnableCoroutine() {
    checkItemNotificationDisabled = true;
    co_await EndOfFrame();
    checkItemNotificationDisabled = false;
}

// True means that a scroll or a change of gender has been started, not that the strip has arrived.
bool CharacterCustomizationAssets::FindAssetItemWithNotification(int categoryId, bool) {
    PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    if (categoryId < 0 || categoryId >= TOTAL_MENU_CATEGORIES || record.menuCategoryNotificationsCount[categoryId] < 1)
        return false;
    const int start = GetNearestAssetId();
    const int gender = avatarScript->Gender();
    if (categoryId == ID_MENU_CATEGORY_FACE) {
        const bool male = std::ranges::any_of(record.menuCategoryFaceMaleNotification, std::identity{});
        const bool female = std::ranges::any_of(record.menuCategoryFaceFemaleNotification, std::identity{});
        // A count without a marked face would send the gender back and forth for ever.
        if (!male && !female) return false;
        if ((gender == ID_GENDER_MALE && !male) || (gender == ID_GENDER_FEMALE && !female)) {
            controllerScript->ChangeGenderForced(gender == ID_GENDER_MALE ? ID_GENDER_FEMALE : ID_GENDER_MALE);
            // The search goes on after the frame has ended. The other gender is known to have a
            // marked face, so the second call does not switch back.
            StartRoutine(&CharacterCustomizationAssets::FindAssetWithDelay, categoryId);
            return true;
        }
        if (gender != ID_GENDER_MALE && gender != ID_GENDER_FEMALE) return false;
    }
    const std::vector<bool>* list = Rules::BadgesOf(record, categoryId, gender);
    if (!list) return false;
    const std::optional<int> found = Rules::NextBadged(*list, start, int(list->size()) - 1);
    if (!found) return false;
    // The find is written into the avatar first, because ScrollToSelectedAssetItem reads its
    // target from there.
    avatarScript->GetCurrentAvatar()[Rules::SlotOf(categoryId, gender)] = *found;
    // Keeps new drags out until the strip has settled; both the immediate and the scrolling way
    // clear this flag at their end.
    disabledDragFlag = true;
    ScrollToSelectedAssetItem(avatarScript->CurrentAvatar(), categoryId, false, true);
    return true;
}

Routine CharacterCustomizationAssets::FindAssetWithDelay(int categoryId) {
    co_await EndOfFrame();
    FindAssetItemWithNotification(categoryId, false);
}

} // namespace Quorvel::Casino::Legacy
