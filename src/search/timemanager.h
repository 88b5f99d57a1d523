// Turns the clock settings into a deadline. Unless it says otherwise, all of this is used with
// gameMutex held.
#pragma once

#include "board/bitboard.h"

// Milliseconds that wrap every 49 days, but never jump when the date is set. Needs no lock.
U32 getTimeMs();

// Milliseconds since the epoch, wrapping likewise. They are for showing only. Needs no lock.
U32 getEpochMs();

// By signed distance, which survives that wrap.
constexpr bool isDue(U32 deadline, U32 now) {
    return int32_t(now - deadline) >= 0;
}

extern U32 myTime;          // the engine's clock, in milliseconds
extern int sdDepth;         // a depth limit instead of a deadline; 0 for none
extern int stTime;          // seconds for each move; 0 for none
extern int movesPerControl; // 0 when the clock is for the whole game
extern int incrementTime;   // seconds

// Marks the moment from which the budget of a move counts. A move that somebody waits for has to
// be out in time, so its search ends a little early.
void startMoveClock(U32 startedAt, bool isAwaited = true);

// Sets the deadline for the move, which binds only after setFiniteTime. Under a depth limit it
// lifts the deadline instead.
void timeManager();

// Grants a fresh budget from now, as far as the clock allows.
void extendTime();

void setInfiniteTime();
void setFiniteTime(); // unless there is a depth limit

// A deadline that binds at once, whatever the clock settings.
void giveUpAfter(U32 milliseconds);

// Needs no lock.
bool deadlineHasPassed();
