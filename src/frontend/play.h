// The engine as a player: when it thinks, ponders, analyses and moves.
// All of it is used with gameMutex held.
#pragma once

#include "board/bitboard.h"

constexpr int NoSide = 2;

extern int computerSide; // White, Black, or NoSide
extern bool analyzeMode;
extern bool ponderOn;
extern bool lousyMode; // pondering cannot be switched on

// Has the book asked again, however often it has missed.
void reopenBook();

// The interface has just reported the engine's clock, so the coming move counts from now.
void noteClockReading();

// What follows every change to the game: announce its end, analyse, move, or wait.
void decideNextStep();

// These three let go of gameMutex while they wait for the search to end.

// The search plays its move if it is the engine's turn.
void interruptSearch();
// The same, and whatever was being pondered is forgotten.
void moveNow();
// The search plays nothing.
void abandonSearch();

// After the current position was changed under its key: neither the running search nor the table
// knows the difference, so both must go. It too lets go of gameMutex.
void distrustPosition();
