/*
 * Hands over the date bounds of the free turns, registers the wheels and tickets scenes, and
 * queues a lobby part that adds their keeper.
 */
#include "app/features.h"
#include "core/time/date_bounds.h"
#include "engine/scene/object.h"
#include "lobby/lobby_controller.h"
#include "lobby/shop/shop_controller.h"
#include "prizes/keeper/wheels_and_tickets_controller.h"
#include "prizes/rules/free_turns.h"
#include "prizes/scene/wheels_scene.h"

namespace Quorvel::Casino {

void InstallPrizes(LobbyParts& lobby) {
    DateBounds::Add(&Prizes::FreeTurns::BoundDates);
    Scenes::Register("SceneWheels", Prizes::BuildWheelsScene);
    Scenes::Register("SceneTickets", Prizes::BuildTicketsScene);
    lobby.push_back([](const LobbyMounts& mounts) {
        Object& object = mounts.lobby.Owner();
        auto& keeper = object.Add<Prizes::WheelsAndTicketsController>();
        // The shop's controller must already be on this object, so the shop's part has to run
        // before this one.
        keeper.m_shop = object.Get<ShopController>();
    });
}

} // namespace Quorvel::Casino
