#pragma once

namespace Quorvel::Drive {

class Session;

/// What a kill must not lose: notes what the dying game holds, and checks what the next one loads.
///
/// A change of the records that is not waiting to be written must already be on the disk, or a kill would lose it;
/// after the kill, every file loads whole and the total is the one that was on the disk.
void NoteKill(Session& session);
/// Call after the first frame of the game that follows a kill.
void CheckAfterKill(Session& session);

} // namespace Quorvel::Drive
