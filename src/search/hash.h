// The transposition table. All threads share it without a lock: a slot that was torn by two writers
// no longer matches its key. The latest root result is kept apart, so that it is never replaced.
#pragma once

#include "board/board.h"
#include "board/move.h"

#include <optional>

constexpr U64 emptyKey = 0x1234567890ABCDEF;

constexpr int ExactBound = 0, LowerBound = 1, UpperBound = 2;

struct hashEntry {
    static constexpr int BoundShift = 27, AgeShift = 29;

    U32 moveFlags; // the move, then two bits of bound and three of age
    int16_t score; // a mate counts from the node that stored it
    int16_t depth;

    move bestMove() const { return moveFlags & MoveBits; }
    int bound() const { return moveFlags >> BoundShift & 3; }
    int age() const { return moveFlags >> AgeShift; }
    int scoreAt(int ply) const; // a mate counts from the root
};

// Replaces the table by an empty one. No search may be running. If the memory cannot be had, it
// returns false and the old table stays.
bool initHashTable(U64 bytes);
U64 hashSlotCount();

// Safe beside a running search.
void resetHashTable();

// Called at the start of each search, so that the results of earlier ones give way.
void advanceHashAge();

std::optional<hashEntry> probeHash(U64 key);

// The stored move if it is legal in the position, else NoMove. Two positions can share a key, so
// this is the only kind of table move that may be made or shown.
move legalHashMove(const board& pos);

// The window is the one the score was found with; it decides the bound.
void storeHash(U64 key, move m, int alpha, int beta, int score, int depth, int ply);
void storeRootHash(U64 key, move m, int alpha, int beta, int score, int depth);
