/*
 * Checks whether the item at the carousel's centre goes with the rest of the look, and drives the
 * warning, the avatar's layers and the save button from the answer. CheckAssetsCompatibility
 * restarts one routine that rebuilds the list of clashing categories; the remove button works from
 * that list and then asks for a new check. Showing and hiding are two more routines, and each
 * stops the other before it starts, so that they never fade the panel against each other. The old
 * row values remember the last clash across checks.
 */
#include "avatar/warning/char_custom_assets_collision.h"
#include "avatar/warning/colliding_asset_script.h"

#include "avatar/carousel/avatar_item_browser.h"
#include "avatar/layers/character_customization_avatar_layers.h"
#include "avatar/presets/character_customization_presets.h"
#include "core/audio/sound.h"
#include "core/avatar/avatar_view.h"
#include "core/avatar/read_csv.h"
#include "core/services/the.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino {

using namespace CharacterCustomizationDefs;
using namespace AvatarEditor;

// Finds the scripts only for rows that are already set at this moment. SetAsset passes over a row
// without a script.
void CharCustomAssetsCollision::Awake() {
    for (int row = 0; row < ROWS; ++row)
        if (items[row]) itemsScript[row] = items[row]->Find<CollidingAssetScript>();
}

void CharCustomAssetsCollision::CheckAssetsCompatibility() {
    // Restarting drops a check still in progress, so several changes in one frame end in a single
    // check of the final look.
    RestartRoutine(&CharCustomAssetsCollision::CheckAssetsCompatibilityCoroutine);
}

Routine CharCustomAssetsCollision::CheckAssetsCompatibilityCoroutine() {
    // 1. After the frame in which the look changed: what the carousel's centre clashes with, by the conditions file.
    co_await EndOfFrame();
    const int tab = m_controller->Tab();
    const std::vector<CollidingAsset> rows =
        CollidingAssets(ReadCSV::Conditions(), ReadSetup(The::Data()), tab, m_browser->Index());
    m_avatar->InitNotCompatibleCategories();
    // 2. The warning lists the clashing items. It shakes, with a sound, only when the list is not the one shown before,
    //    so that the same clash does not complain twice.
    if (rows.empty()) {
        HideWarning();
        // With the memory cleared, the same clash counts as new when it comes back after a look
        // without one.
        ForgetRows();
    } else {
        // Alpha goes to 0 before the panel is activated, so it does not flash. A panel still
        // fading out is active already and keeps its alpha, from which it fades back in.
        if (!m_warning->IsActiveSelf()) m_warning->SetAlpha(0).SetActive(true);
        SetCount(int(rows.size()));
        bool punch = false;
        for (int row = 0; row < std::ssize(rows) && row < ROWS; ++row) {
            const CollidingAsset& asset = rows[row];
            SetAsset(row, asset.assetsCategory, asset.item, asset.variant);
            // Rows are compared by position, and the variant counts too: the same hat in another
            // colour makes the clash a new one.
            punch |= oldCollisionAssetCategoryId[row] != asset.assetsCategory ||
                     oldCollisionAssetId[row] != asset.item || oldCollisionAssetColorId[row] != asset.variant;
            oldCollisionAssetCategoryId[row] = asset.assetsCategory;
            oldCollisionAssetId[row] = asset.item;
            oldCollisionAssetColorId[row] = asset.variant;
            m_avatar->SetNotCompatibleCategory(AvatarCatalogue::MenuCategory(asset.assetsCategory));
        }
        if (punch) Sound::Play(*this, "avatar/clash");
        ShowWarning(punch);
    }
    // 3. The clashing items leave the avatar while the warning stands.
    collidingAssetsCategories.clear();
    // Takes every clashing item, even those for which there was no row, because hiding and
    // removing work from this list.
    for (const CollidingAsset& asset : rows) collidingAssetsCategories.push_back(asset.assetsCategory);
    m_avatar->HideCollidingAsset(collidingAssetsCategories);
    // An item that stopped clashing goes back to its own layer.
    if (m_avatar->notCompatibleCategory != m_lastNotCompatible) m_avatar->SetUpdateLayersFlag();
    m_lastNotCompatible = m_avatar->notCompatibleCategory;

    // 4. A look can be saved only when nothing clashes; once the warning has faded, if one was shown.
    co_await EndOfFrame();
    if (rows.empty()) {
        // Waits as long as the fade lasts. If a new check begins meanwhile, this routine is
        // dropped here and does not enable saving for a look that has changed.
        if (m_warning->IsActiveSelf()) co_await Seconds(DURATION_HIDE_WARNING);
        m_preset->SetActiveSaveFlag(true);
    } else {
        m_preset->SetActiveSaveFlag(false);
    }
    m_preset->DisableFromRoyalPassFlag();
    co_await NextFrame();
}

void CharCustomAssetsCollision::ForgetRows() {
    oldCollisionAssetCategoryId.fill(-1);
    oldCollisionAssetId.fill(-1);
    oldCollisionAssetColorId.fill(-1);
}

// With two items of 190 and a button of 440, the whole is 380 + 470 = 850 wide and starts at -425.
// The items stand at -330 and -140, the button at 205, and the panel becomes 660 + 380 = 1040
// wide.
void CharCustomAssetsCollision::SetCount(int rows) {
    count = rows;
    // The items and the button, when there is one, are centred together in the panel, the button last.
    constexpr float GAP = 30;
    const float button = removeButton ? GAP + removeButton->Size().x : 0;
    const float left = -(float(rows) * bgItemWidth + button) / 2;
    for (int row = 0; row < ROWS; ++row) {
        if (!items[row]) continue;
        if (items[row]->IsActiveSelf() != (row < rows)) items[row]->SetActive(row < rows);
        items[row]->SetAnchoredX(left + (float(row) + 0.5f) * bgItemWidth);
    }
    if (removeButton)
        removeButton->SetAnchoredX(left + float(rows) * bgItemWidth + button - removeButton->Size().x / 2);
    bg->SetWidth(bgMinWidth + float(rows) * bgItemWidth);
}

void CharCustomAssetsCollision::SetAsset(int itemId, int assetCategoryId, int assetId, int assetColorId) {
    if (itemId < 0 || itemId >= ROWS || !itemsScript[itemId]) return;
    CollidingAssetScript& row = *itemsScript[itemId];
    // A row is reused for other categories, so the views it does not need are cleared with -1. A
    // category below the hairstyle leaves all six cleared.
    for (int content = 0; content < 6; ++content)
        if (content + ID_ASSETS_CATEGORY_HAIRSTYLE != assetCategoryId) row.Set(content, -1, -1);
    if (assetCategoryId >= ID_ASSETS_CATEGORY_HAIRSTYLE)
        row.Set(assetCategoryId - ID_ASSETS_CATEGORY_HAIRSTYLE, assetId, assetColorId);
}

void CharCustomAssetsCollision::PunchWarning() {
    // A scale other than 1 means that a punch is still running; a second one would start from a
    // distorted size.
    if (info->Scale().x == 1) TweenPunchScale(*info, {0.1f, 0.1f}, 0.25f, 10, 1);
}

void CharCustomAssetsCollision::ShowWarning(bool punch) {
    // A repeated clash does not restart a show in progress, but a new one does. The hiding routine
    // is stopped first, or it would switch the panel off at the end of its fade.
    if (punch || !showWarningFlag) {
        StopRoutine(&CharCustomAssetsCollision::HideWarningCoroutine);
        RestartRoutine(&CharCustomAssetsCollision::ShowWarningCoroutine, punch);
    }
}

Routine CharCustomAssetsCollision::ShowWarningCoroutine(bool punch) {
    showWarningFlag = true;
    TweenAlpha(*m_warning, 1, DURATION_SHOW_WARNING);
    co_await Seconds(DURATION_SHOW_WARNING / 2);
    // An interrupted punch may have left another scale, so the next one starts from rest. A new
    // clash shakes the whole panel, a known one just the heading.
    m_warning->SetScale(1);
    if (punch)
        TweenPunchScale(*m_warning, {0.1f, 0.1f}, 0.25f, 10, 1);
    else
        PunchWarning();
    co_await Seconds(0.25f);
    showWarningFlag = false;
    co_await NextFrame();
}

void CharCustomAssetsCollision::HideWarning() {
    StopRoutine(&CharCustomAssetsCollision::ShowWarningCoroutine);
    // A stopped routine never reaches its own reset. Left true, the flag would keep ShowWarning
    // from showing a known clash.
    showWarningFlag = false;
    // A fade already under way is left alone, so repeated checks do not start it over.
    if (!IsRunning(&CharCustomAssetsCollision::HideWarningCoroutine))
        StartRoutine(&CharCustomAssetsCollision::HideWarningCoroutine);
}

Routine CharCustomAssetsCollision::HideWarningCoroutine() {
    if (!m_warning->IsActiveSelf()) co_return;
    m_warning->SetScale(1);
    co_await TweenAlpha(*m_warning, 0, DURATION_HIDE_WARNING);
    m_warning->SetActive(false);
}

void CharCustomAssetsCollision::PressedBtnRemove() {
    if (!collidingAssetsCategories.empty()) Sound::Play(*this, "avatar/remove");
    RemoveCollidingAssets();
}

void CharCustomAssetsCollision::RemoveCollidingAssets() {
    if (collidingAssetsCategories.empty()) return;
    // Each clashing category goes to item 0 with variant -1; those below the hairstyle keep what
    // they wear.
    for (const int assets : collidingAssetsCategories)
        if (assets >= ID_ASSETS_CATEGORY_HAIRSTYLE)
            m_controller->SetAvatarSetupIndex(
                CharacterCustomizationController::Category(AvatarCatalogue::MenuCategory(assets)), 0, -1);
    m_controller->UpdateAvatar();
    // The new check waits for the end of the frame, then reads the changed look, hides the warning
    // and allows saving if nothing clashes any more.
    CheckAssetsCompatibility();
}

} // namespace Quorvel::Casino
