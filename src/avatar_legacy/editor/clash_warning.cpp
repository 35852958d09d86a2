#include "avatar_legacy/editor/clash_warning.h"

#include "avatar_legacy/avatar/character_customization_avatar.h"
#include "avatar_legacy/editor/character_customization_assets_collisions.h"
#include "avatar_legacy/editor/character_customization_controller.h"
#include "core/audio/sound.h"
#include "core/avatar/read_csv.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Quorvel::Casino::Legacy {

bool ClashWarning::WarningShown() const {
    // A panel on its way out no longer holds the save button back.
    return warning->IsActiveSelf() && !warningHiding;
}

void ClashWarning::CheckAssetsCompatibility() {
    RestartRoutine(&ClashWarning::CheckAssetsCompatibilityCoroutine);
}

Routine ClashWarning::CheckAssetsCompatibilityCoroutine() {
    CharacterCustomizationController& controller = *editor;
    CharacterCustomizationAvatar& avatar = *controller.avatarScript;
    // 1. After the frame in which the look changed: what the open tab's item clashes with, by the conditions file.
    co_await EndOfFrame();
    // The first warning always punches the whole panel: no row has category 0.
    if (!oldCollisions) oldCollisions.emplace().fill({0, 0, 0});
    const int open = controller.GetMenuCategorySelectedId();
    const std::vector<Rules::CollisionRow> rows =
        Rules::CollidingRows(ReadCSV::Conditions(), avatar.CurrentAvatar(), avatar.GetCurrentAvatarColors(), open,
                             controller.GetMenuCategoryAssetSelectedId(open));
    avatar.InitNotCompatibleCategories();
    // 2. The warning lists the clashing items, and shakes only when the list differs from the one shown before.
    bool shown = false;
    if (rows.empty()) {
        HideWarning();
        oldCollisions->fill({-1, -1, -1});
    } else {
        if (!warning->IsActiveSelf()) warning->SetAlpha(0).SetActive(true);
        warningHiding = false;
        assetsCollisionsScript->SetCount(int(rows.size()));
        bool punch = false;
        for (int row = 0; row < std::ssize(rows); ++row) {
            const Rules::CollisionRow& collision = rows[row];
            assetsCollisionsScript->SetAsset(row, collision.category, collision.item, collision.color);
            punch = punch || (*oldCollisions)[row] != collision;
            (*oldCollisions)[row] = collision;
            avatar.SetNotCompatibleCategory(collision.category);
        }
        shown = true;
        ShowWarning(punch);
    }
    // 3. The clashing items leave the avatar while the warning stands.
    collidingAssetsCategories.clear();
    for (const Rules::CollisionRow& row : rows) collidingAssetsCategories.push_back(row.category);
    avatar.HideCollidingAsset(collidingAssetsCategories);
    // 4. A look can be saved only when nothing clashes; once the warning has faded, if one was shown.
    co_await EndOfFrame();
    if (shown) {
        controller.SetActiveSaveFlag(false);
    } else if (warning->IsActiveSelf()) {
        co_await Seconds(DURATION_HIDE_WARNING);
        controller.SetActiveSaveFlag(true);
    } else {
        controller.SetActiveSaveFlag(true);
    }
    controller.DisableFromRoyalPassFlag();
    co_await NextFrame();
}

void ClashWarning::ShowWarning(bool bPunch) {
    warningHiding = false;
    StopRoutine(&ClashWarning::HideWarningCoroutine);
    if (bPunch || !showWarningFlag) RestartRoutine(&ClashWarning::ShowWarningCoroutine, bPunch);
}

void ClashWarning::HideWarning() {
    StopRoutine(&ClashWarning::ShowWarningCoroutine);
    showWarningFlag = false;
    RestartRoutine(&ClashWarning::HideWarningCoroutine);
}

void ClashWarning::PunchWarning() {
    assetsCollisionsScript->PunchWarning();
}

Routine ClashWarning::ShowWarningCoroutine(bool bPunch) {
    showWarningFlag = true;
    Tweens::Kill(*warning);
    TweenAlpha(*warning, 1, DURATION_SHOW_WARNING);
    co_await Seconds(DURATION_SHOW_WARNING / 2);
    warning->SetScale(1);
    if (bPunch)
        TweenPunchScale(*warning, {0.1f, 0.1f}, 0.25f, 10, 1);
    else
        PunchWarning();
    Sound::Play(*this, "avatar_legacy/clash");
    co_await Seconds(0.25f);
    showWarningFlag = false;
    co_await NextFrame();
}

Routine ClashWarning::HideWarningCoroutine() {
    Object& panel = *warning;
    if (panel.IsActiveSelf()) {
        panel.SetScale(1);
        warningHiding = true;
        Tweens::Kill(panel);
        TweenAlpha(panel, 0, DURATION_HIDE_WARNING).OnComplete(panel, [&panel] { panel.SetActive(false); });
    }
    co_await NextFrame();
}

} // namespace Quorvel::Casino::Legacy
