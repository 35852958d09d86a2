/*
 * Hands over the date bounds of the challenge week, registers two scenes and queues a lobby part.
 * The part builds nothing until it is called with the lobby's mounts; then it adds the helper and
 * the pass widget.
 */
#include "app/features.h"
#include "challenges/rules/challenge_week.h"
#include "challenges/scene/challenges_scene.h"
#include "challenges/scene/royal_pass_scene.h"
#include "challenges/week/challenges_helper.h"
#include "core/time/date_bounds.h"
#include "lobby/lobby_controller.h"

namespace Quorvel::Casino {

void InstallChallenges(LobbyParts& lobby) {
    DateBounds::Add(&ChallengeWeek::BoundDates);
    Scenes::Register("SceneChallenges", BuildChallengesScene);
    Scenes::Register("SceneRoyalPass", BuildRoyalPassScene);
    lobby.push_back([](const LobbyMounts& mounts) {
        mounts.lobby.Owner().Add<ChallengesHelper>();
        BuildRoyalPassWidget(mounts.passWidget);
    });
}

} // namespace Quorvel::Casino
