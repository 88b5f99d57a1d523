// All that the search needs from the game that is being played. The front end defines it.
#pragma once

#include "board/move.h"

#include <mutex>
#include <string>

// Guards the game record and the settings. Everything below is called with it held.
extern std::mutex gameMutex;

// Whether the game stands at the position with this key, waiting for the engine's move.
bool moveIsWanted(U64 rootKey);

// Plays and announces a wanted move, and may start the next search, to ponder.
void playEngineMove(move m, bool isBookMove);

// While the engine ponders the position with this key, the reply it expects in SAN; else nothing.
std::string expectedReplyText(U64 rootKey);

unsigned engineMovesPlayed();

// Whether pondering is on but had no part in the search of this move.
bool ponderingMissed();
