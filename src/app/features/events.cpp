/*
 * Hands over the bounds of the event dates, queues the event panels as a lobby part and registers
 * the leaderboards scene.
 */
#include "app/features.h"
#include "core/time/date_bounds.h"
#include "engine/scene/scene.h"
#include "events/rules/event_dates.h"
#include "events/scene/event_panels_scene.h"

namespace Quorvel::Casino {

void InstallEvents(LobbyParts& lobby) {
    DateBounds::Add(&EventRules::BoundDates);
    lobby.push_back(BuildEventPanels);
    Scenes::Register("SceneLeaderboards", BuildLeaderboardsScene);
}

} // namespace Quorvel::Casino
