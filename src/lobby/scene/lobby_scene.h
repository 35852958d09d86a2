#pragma once

#include "core/defs/slot_machines.h"
#include "engine/scene/scene.h"

#include <array>

namespace Quorvel::Casino {

class LobbyController;
class TopBar;

/// Where other features put what the lobby shows of them. Sizes are in units of the lobby's 3040-wide canvas, and
/// hold at 16:9.
struct LobbyMounts {
    /// Its object takes the components that last as long as the lobby: the shop's controller, the challenge week and
    /// the `FreeTurnKeeper`.
    LobbyController& lobby;
    /// Its object takes the event panels' components, which listen to its signals.
    TopBar& topBar;
    /// The shop's tab between the two bars, 3040 by 1250, clipped, with a backdrop behind it.
    Object& shopPage;
    /// The four layouts of the shop's strip of special items. The strip is never shown.
    std::array<Ref<Object>, 4> shopItemsContainer;
    /// The face of the top bar's royal pass button, 400 by 170. The button shows if something is put here.
    Object& passWidget;
    /// One place for each slot machine's `LobbyCard`, 860 by 1080, in the order of `MACHINES`.
    std::array<Ref<Object>, MACHINE_COUNT> slotCards;
    /// Covers the canvas, above both bars.
    Object& eventPanels;
};

/// Each is called while the scene is being built. Its components start after the lobby's and the top bar's, and after
/// those of the parts before it.
using LobbyParts = std::vector<std::function<void(const LobbyMounts&)>>;

void BuildLobbyScene(Scene& scene, const LobbyParts& parts);

} // namespace Quorvel::Casino
