// Every number of the base edition's evaluation.
#pragma once

#include "search/evaluate.h"

// A middle-game and an endgame score, which are blended at the end.
struct taperedScore {
    int mg = 0;
    int eg = 0;

    constexpr void operator+=(taperedScore other) {
        mg += other.mg;
        eg += other.eg;
    }
    constexpr taperedScore operator*(int count) const { return {mg * count, eg * count}; }
};

// By piece type. A pawn's value is part of its square tables.
constexpr taperedScore MaterialValue[] = {{0, 0}, {400, 400}, {400, 470}, {600, 660}, {1200, 1200}};

// Against this much material, or more, only the middle-game score counts.
constexpr int OpeningMaterial = 4000;

constexpr taperedScore Tempo = {1, 0};
constexpr taperedScore DoubledPawn = {-15, -30};
constexpr taperedScore UnsupportedPawn = {-4, -1};
constexpr taperedScore BackwardPawn = {-10, -20};
constexpr taperedScore ConnectedPasser = {20, 50};

// A pawn that may run gets its base, and a share of the rest that grows with its rank.
struct runnerWeights {
    taperedScore base;
    taperedScore onSeventh;
    unsigned kingRaceDivisor;
};

constexpr runnerWeights PassedPawn = {{10, 20}, {60, 120}, 1};
constexpr runnerWeights CandidatePawn = {{5, 10}, {50, 100}, 2};

// Each step of the enemy king to a pawn counts pawnRankScale over this.
constexpr int KingRaceScale = 384;

// By rank.
constexpr int FullShare = 256;
constexpr int passedBonus[] = {0, 0, 0, 26, 77, 154, 256, 256};
constexpr int pawnRankScale[] = {184, 184, 184, 202, 220, 238, 256, 256};

// clang-format off
constexpr squareWeights pawnSquareMg = {{
      90,   95,  105,  110,  110,  105,   95,   90,
      90,   95,  105,  110,  110,  105,   95,   90,
      90,   95,  105,  110,  110,  105,   95,   90,
      90,   95,  105,  115,  115,  105,   95,   90,
      90,   95,  110,  120,  120,  110,   95,   90,
      90,   95,  105,  115,  115,  105,   95,   90,
      90,   95,  105,  110,  110,  105,   95,   90,
      90,   95,  105,  110,  110,  105,   95,   90,
}};

constexpr squareWeights pawnSquareEg = {{
     203,  180,  162,  147,  147,  162,  180,  203,
     203,  180,  162,  147,  147,  162,  180,  203,
     203,  180,  162,  147,  147,  162,  180,  203,
     186,  163,  149,  140,  140,  149,  163,  186,
     175,  154,  140,  133,  133,  140,  154,  175,
     168,  147,  133,  126,  126,  133,  147,  168,
     168,  147,  133,  126,  126,  133,  147,  168,
     168,  147,  133,  126,  126,  133,  147,  168,
}};

constexpr squareWeights kingSquareMg = {{
     -12,   -9,  -15,  -21,  -21,  -15,   -9,  -12,
      -9,   -6,  -12,  -18,  -18,  -12,   -6,   -9,
      -6,   -3,   -9,  -15,  -15,   -9,   -3,   -6,
      -3,    0,   -6,  -12,  -12,   -6,    0,   -3,
       0,    3,   -3,   -9,   -9,   -3,    3,    0,
       3,    6,    0,   -6,   -6,    0,    6,    3,
       9,   12,    6,    0,    0,    6,   12,    9,
      12,   12,    9,    3,    3,    9,   12,   12,
}};

constexpr squareWeights kingSquareEg = {{
     -24,  -16,  -12,   -8,   -8,  -12,  -16,  -24,
     -16,   -8,   -4,    0,    0,   -4,   -8,  -16,
     -12,   -4,    0,    4,    4,    0,   -4,  -12,
      -8,    0,    4,    8,    8,    4,    0,   -8,
      -8,    0,    4,    8,    8,    4,    0,   -8,
     -12,   -4,    0,    4,    4,    0,   -4,  -12,
     -16,   -8,   -4,    0,    0,   -4,   -8,  -16,
     -24,  -16,  -12,   -8,   -8,  -12,  -16,  -24,
}};
// clang-format on
