#pragma once

namespace Quorvel {
class Object;
class Scene;
} // namespace Quorvel

namespace Quorvel::Casino {

class LobbyController;

/// "SceneSlots": the machine that the record's `activeGameCasino` names.
void BuildSlotsScene(Scene& scene);

/// A machine's card in its place on the lobby's slots tab.
void BuildSlotCard(Object& place, LobbyController& lobby, int id);

} // namespace Quorvel::Casino
