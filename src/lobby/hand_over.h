#pragma once

namespace Quorvel::Casino::Lobby {

/// Fills `LoadingParameters` for the record's active game.
void SetLoadingParams();

} // namespace Quorvel::Casino::Lobby
