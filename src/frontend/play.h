// The engine as a player: when it thinks, ponders, analyses and moves.
// All of it is used with gameMutex held.
#pragma once

#include <string_view>

constexpr int NoSide = 2;

extern int computerSide; // White, Black, or NoSide
extern bool analyzeMode;
extern bool ponderOn;
extern bool lousyMode; // pondering cannot be switched on

// Has the book asked again, however often it has missed.
void reopenBook();

// Begins a game from a FEN, against an opponent of whom nothing is known yet.
void beginGameFrom(std::string_view fen);

// The interface has just reported the engine's clock, so the coming move counts from now.
void noteClockReading();

// What follows every change to the game: announce its end, analyse, move, or wait.
void decideNextStep();

// The rest let go of gameMutex while they wait for the search to end.

// Stops the search, which plays its move if it is the engine's turn.
void interruptSearch();

// To be called when the current position was changed under its key. Neither the running search nor
// the table can tell the difference, so the one is stopped without a move and the other emptied.
void notePositionAltered();

// To be called when the game went back. After such a change this does the same again, because the
// keys that were used since then also belong to positions that can now arise.
void noteGameRewound(bool toNewGame);
