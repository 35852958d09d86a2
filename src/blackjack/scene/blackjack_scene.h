#pragma once

namespace Quorvel {
class Scene;
}

namespace Quorvel::Casino {

/// "SceneBlackjack": the blackjack table with three seats and the dealer.
void BuildBlackjackScene(Scene& scene);

} // namespace Quorvel::Casino
