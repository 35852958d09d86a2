#pragma once

#include "engine/scene/scene.h"

namespace Quorvel::Casino::Prizes {

/// "SceneWheels": the lucky and the royal prize wheel.
void BuildWheelsScene(Scene& scene);
/// "SceneTickets": the lucky and the royal scratch ticket.
void BuildTicketsScene(Scene& scene);

} // namespace Quorvel::Casino::Prizes
