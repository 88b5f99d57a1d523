// The record of the game, one position for each ply. All of it is guarded by gameMutex.
#pragma once

#include "search/gamelink.h"
#include "search/root.h"

constexpr unsigned GameCapacity = 2048;

// While the engine ponders, the slot after the current one holds the position it expects.
extern board gameHistory[GameCapacity];
extern unsigned moveNumber; // the slot of the current position
extern U32 plyCounter;      // twice the move number that a FEN shows, plus one after white's move

inline board& currentPosition() {
    return gameHistory[moveNumber];
}

// Takes gameMutex itself, for those who work without it.
board copyOfCurrentPosition();

// For a holder of gameMutex: lets go of it during work that the search must not wait for.
inline void withoutGameMutex(void work()) {
    gameMutex.unlock();
    work();
    gameMutex.lock();
}

inline bool gameRecordIsFull() {
    return moveNumber + 1 == GameCapacity;
}

// Begins the record again, from the start position.
void resetGameRecord();

// Records a move, or a pass for NoMove. Returns true if it was refused, after saying why.
bool makeGameMove(move m);

// False, with nothing changed, when the record does not go back that far.
bool takeBack(unsigned plies);

// The line that announces the result, if the game is over; else null.
const char* checkGameResult();

// A search of the position in a slot of the record.
searchArgs searchArgsFor(unsigned rootMoveNumber, int depth);

void logCurrentPosition();
