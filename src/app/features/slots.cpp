/*
 * Registers the slots scene and queues a lobby part that builds a card on each slot mount, using
 * the mount's index as the machine number.
 */
#include "app/features.h"
#include "engine/scene/scene.h"
#include "slots/scene/slots_scene.h"

namespace Quorvel::Casino {

void InstallSlots(LobbyParts& lobby) {
    Scenes::Register("SceneSlots", BuildSlotsScene);
    lobby.push_back([](const LobbyMounts& mounts) {
        for (int machine = 0; machine < std::ssize(mounts.slotCards); ++machine)
            BuildSlotCard(*mounts.slotCards[machine], mounts.lobby, machine);
    });
}

} // namespace Quorvel::Casino
