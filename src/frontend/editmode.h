// The protocol's edit mode, in which a position is set up piece by piece.
#pragma once

// Reads edits from standard input until ".", then begins the game record again from the result.
// The caller holds gameMutex.
void editPosition();
