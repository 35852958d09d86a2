/*
 * Redraws the profile card from the player's record, which it reads and never writes. A full load
 * sets the name, the look, the badge and then the layer order, and each step can also be called
 * alone. The badge is driven by two routines, one to show and one to hide, and starting either
 * stops the other.
 */
#include "avatar_legacy/profile/profile_avatar_script.h"

#include "core/avatar/avatar_view.h"
#include "core/services/the.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

#include <numeric>

namespace Quorvel::Casino::Legacy {

using namespace CharacterCustomizationDefs;

void ProfileAvatarScript::LoadProfileAvatar() {
    SetName();
    SetSavedAssets();
    SetNotifications();
    SetLayers();
}

void ProfileAvatarScript::SetName() {
    avatarName->SetText("NICK");
}

void ProfileAvatarScript::SetSavedAssets() {
    const PlayerDataAvatar& record = The::PlayerManager().DataAvatar;
    // The stored id is used as an index, so it is brought into range first: -1 reads preset 0, and
    // an id past the end reads the last preset.
    const int preset = std::clamp(record.presetSelectedId, 0, TOTAL_PRESETS - 1);
    const auto& row = record.avatar[preset];
    AvatarLook look = AvatarLook::FromPreset(row, record.avatarSelectedColors[preset]);
    layers->Show(look);
    const int gender = row[ID_AVATAR_CATEGORY_GENDER];
    // A row with neither gender gets no face. This has to follow Show, which draws the whole look.
    if (gender != ID_GENDER_MALE && gender != ID_GENDER_FEMALE) layers->SetPart(ID_MENU_CATEGORY_FACE, -1);
}

void ProfileAvatarScript::SetNotifications() {
    // On a hidden card the badge stays as it was, while the other steps of a load still take
    // effect.
    if (!Owner().IsActiveInHierarchy()) return;
    const auto& counts = The::PlayerManager().DataAvatar.menuCategoryNotificationsCount;
    // The badge shows one sum over the categories: counts of 2, 0 and 1 give 3.
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (total > 0) {
        // A hide still waiting out its delay would otherwise shrink the badge after it was shown.
        StopRoutine(&ProfileAvatarScript::HideNotificationIconCoroutine);
        RestartRoutine(&ProfileAvatarScript::ShowNotificationIconCoroutine, total);
    } else {
        StopRoutine(&ProfileAvatarScript::ShowNotificationIconCoroutine);
        RestartRoutine(&ProfileAvatarScript::HideNotificationIconCoroutine);
    }
}

void ProfileAvatarScript::SetLayers() {
    const auto& order = The::PlayerManager().DataAvatar.avatarLayers;
    // An order that was never saved gives the basic one.
    if (order[0] == -1)
        layers->SetLayers({});
    else
        layers->SetLayers(order);
}

Routine ProfileAvatarScript::ShowNotificationIconCoroutine(int count) {
    co_await Seconds(0.05f);
    const std::string text = std::to_string(count);
    // Compared before the text is replaced, or no change would ever be seen.
    const bool changed = iconNotificationValue->Text() != text;
    iconNotificationValue->SetText(text);
    Object& badge = *iconNotification;
    if (!badge.IsActiveSelf()) badge.SetActive(true);
    Tweens::Kill(badge);
    // Only a badge resting at full size is punched for a new number. One that is hidden or caught
    // partway must still be brought to scale 1.
    if (changed && badge.Scale().x == 1)
        TweenPunchScale(badge, {0.2f, 0.2f}, 0.25f, 10, 1);
    else
        TweenScale(badge, 1, 0.25f).SetEase(Ease::OutBack);
    co_await NextFrame();
}

Routine ProfileAvatarScript::HideNotificationIconCoroutine() {
    Object& badge = *iconNotification;
    if (badge.IsActiveSelf()) {
        co_await Seconds(0.05f);
        Tweens::Kill(badge);
        // The badge is switched off only when the shrink has ended; the kill above stops a growth
        // that is still running.
        TweenScale(badge, 0, 0.25f).SetEase(Ease::InBack).OnComplete(badge, [&badge] { badge.SetActive(false); });
    }
    co_await NextFrame();
}

} // namespace Quorvel::Casino::Legacy
