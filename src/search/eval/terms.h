// The terms of the full evaluation that live in files of their own. Each is for one side.
#pragma once

#include "board/board.h"

enum gamePhase { MiddleGame, Endgame };

// Weak pawns and passed pawns.
int pawnStructure(const board& pos, int side, gamePhase phase);

// Rooks on open files; bishops that are trapped, in the way, or hemmed in by pawns.
int rooksAndBishops(const board& pos, int side, gamePhase phase);

// What each piece of a side attacks.
class attackMap {
public:
    attackMap(const board& pos, int side);

    U64 attacked() const { return all; }

    // The number of attacks on the given squares; each attacker of a square counts.
    int attackCount(U64 squares = ~U64(0)) const {
        int count = 0;
        for (int i = 0; i < size; ++i)
            count += popCount(sets[i] & squares);
        return count;
    }

private:
    void add(U64 set) {
        sets[size++] = set;
        all |= set;
    }

    U64 sets[65]; // the king, the pawns to either side, and up to 62 officers
    int size = 0;
    U64 all = 0;
};

int kingSafety(const board& pos, int side, gamePhase phase, const attackMap& own,
               const attackMap& enemy);
