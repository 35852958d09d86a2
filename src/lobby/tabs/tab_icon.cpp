/*
 * Grows or shrinks a tab's picture as its tab is selected or left, and has its skeleton play
 * either the trick, which runs on into the idle loop, or that loop alone.
 */
#include "lobby/tabs/tab_icon.h"

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "lobby/rules/lobby_tabs_defs.h"

namespace Quorvel::Casino::Lobby {

void TabIcon::SetSelected(bool selected) {
    TweenScale(Owner(), selected ? SCREEN_ICON_SCALE_MAX : SCREEN_ICON_SCALE_MIN,
               selected ? DURATION_SCREEN_ICON_SHOW : DURATION_SCREEN_ICON_HIDE)
        .SetEase(Ease::OutBack);
    selected ? PlayTrick() : PlayIdle();
}

void TabIcon::PlayIdle() {
    // An idle that is already current runs on undisturbed.
    if (skeleton->CurrentAnimation() != LobbyAnimationsDefs::IDLE[m_tab])
        skeleton->Play(LobbyAnimationsDefs::IDLE[m_tab], true);
}

void TabIcon::PlayTrick() {
    skeleton->PlayThenLoop(LobbyAnimationsDefs::ANIMATION[m_tab], LobbyAnimationsDefs::IDLE[m_tab]);
}

} // namespace Quorvel::Casino::Lobby
