// Every number of the full evaluation. A pair holds the middle game first, then the endgame.
#pragma once

#include "search/evaluate.h"

// Material

constexpr int MaterialValue[] = {100, 400, 400, 600, 1200};
constexpr int NoPawnsPenalty = 50;
constexpr int BishopPairBonus = 50;

// The phase goes by the officers of both sides; between these counts the queens decide.
constexpr int MinMiddleGameOfficers = 10;
constexpr int MaxEndgameOfficers = 5;

// How much the terms that are still to come are trusted not to change the score.
constexpr int LazyMargin = 400;
constexpr int LastLazyMargin = 100;

// Pairs like this are indexed by gamePhase, so their order has to match that enum: MiddleGame is 0
// and Endgame is 1.
constexpr int TempoBonus[2] = {10, 5};
constexpr int KingProximityBonus = 2; // for each step that a pawn or knight is nearer; middle game

// The part of its score that each side gains or loses in certain endings.
constexpr int PawnEndingGainDivisor = 2;
// These are divisors, so a larger number means a smaller part: 2 stands for a half, 4 for a
// quarter.
constexpr int DrawishEndingLossDivisor = 4;

// Pawns

constexpr int DoubledPenalty = 15;
// Added to the doubled penalty where both apply, so a pawn that is doubled and isolated costs 30.
// It also counts as weak if it is half-passed.
constexpr int IsolatedPenalty = 15;
constexpr int PassedBase = 25;
// The square makes the last steps worth the most: with the base, rankOf 1 gives 25 + 3 = 28 and
// rankOf 6 gives 25 + 108 = 133.
constexpr int PassedRankFactor = 3;   // times the square of the rank
// Only full passers get this; half-passed pawns are valued by rank alone.
constexpr int PassedKingDistance = 3; // for each step of the enemy king to the promotion square
// Multiplies the whole value of the passer, the part for the king's distance included.
constexpr int SupportedPasserFactor = 2;
// The division drops the fraction: a value of 73 becomes 36, or 18 if the pawn is doubled,
// isolated or backward.
constexpr int HalfPassedDivisor = 2, WeakHalfPassedDivisor = 4;
constexpr int PassedPercent[2] = {50, 75};

// Pieces

constexpr int RookOpenFileBonus = 25; // both less the rook's rank
constexpr int RookHalfOpenFileBonus = 15;
// Comes on top of the file bonus, so a rook on an open file near the king has 25 + 15 = 40 before
// its rank is taken off.
constexpr int RookNearKingFileBonus = 15; // middle game
// The limit is inclusive: against a king on the E file, rooks on the C to G files qualify.
constexpr int RookNearKingFiles = 2;
constexpr int TrappedBishopPenalty = 50;
constexpr int BishopBlocksPawnPenalty = 25; // middle game
// Multiplies blocked enemy pawns less blocked own ones, so the term turns negative when a bishop's
// own side has more pawns stuck on its colour.
constexpr int BlockedPawnWeight = 5;        // for each one on a bishop's colour
constexpr int AttackBonus = 4;

// King safety: the ring is next to the king, the front two ranks ahead of it.

constexpr int RingShelter = 2, FrontShelter = 1;
// These weigh the enemy's attacks, while a defence takes off just 1. Three attacks and two
// defences on attacked squares give 4 * 3 - 2 = 10 in the ring, but 2 * 3 - 2 = 4 in front.
constexpr int RingDanger = 4, FrontDanger = 2;
// Applied after the danger has been taken from the shelter: a difference of -50 becomes -30 in the
// middle game and -20 in the endgame.
constexpr int KingSafetyPercent[2] = {60, 40};

// clang-format off
constexpr int shelterT[] = {-75, -50, -25, 0, 0, 5, 10, 15, 20, 25};

// Indexed by the danger sum, ten entries to a row: a danger of 14 costs 200. kingSafety clamps the
// index, so a surplus of defenders reads entry 0 and anything past the end reads the last one. The
// cost stays at 600 from entry 30 on.
constexpr int dangerT[] = {
      0,   2,   3,   6,  12,  18,  25,  37,  50,  75,
    100, 125, 150, 175, 200, 225, 250, 275, 300, 325,
    350, 375, 400, 425, 450, 475, 500, 525, 550, 575,
    600, 600, 600, 600, 600, 600, 600, 600, 600, 600,
    600, 600, 600, 600, 600, 600, 600, 600, 600, 600,
};

// These are steps along dangerT, not points, and count in the middle game only. A king on its
// fourth rank starts at 4, which costs 12 by itself but lifts a danger of 10 from attacks to 14,
// and so its cost from 100 to 200.
constexpr squareWeights kingDangerBase = {{
       4,    4,    4,    4,    4,    4,    4,    4,
       4,    4,    4,    4,    4,    4,    4,    4,
       4,    4,    4,    4,    4,    4,    4,    4,
       4,    4,    4,    4,    4,    4,    4,    4,
       4,    4,    4,    4,    4,    4,    4,    4,
       4,    3,    3,    3,    3,    3,    3,    4,
       0,    0,    1,    1,    1,    1,    0,    0,
       0,    0,    0,    0,    0,    0,    0,    0,
}};

// Squares

constexpr squareWeights kingTable[2] = {
    {{
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
         -40,  -40,  -40,  -40,  -40,  -40,  -40,  -40,
          10,   10,  -20,  -35,  -35,  -25,   10,   10,
           0,   20,    5,  -35,  -30,  -10,   20,    0,
    }},
    {{
         -72,  -48,  -36,  -24,  -24,  -36,  -48,  -72,
         -48,  -24,  -12,    0,    0,  -12,  -24,  -48,
         -36,  -12,    0,   12,   12,    0,  -12,  -36,
         -24,    0,   12,   24,   24,   12,    0,  -24,
         -24,    0,   12,   24,   24,   12,    0,  -24,
         -36,  -12,    0,   12,   12,    0,  -12,  -36,
         -48,  -24,  -12,    0,    0,  -12,  -24,  -48,
         -72,  -48,  -36,  -24,  -24,  -36,  -48,  -72,
    }},
};

// The middle game favours the centre files and the endgame the edge files. A pawn that goes from
// E2 to E4 gains 2 points in the first table and 1 in the second. The outer rows are zero because
// no pawn can stand there.
constexpr squareWeights pawnTable[2] = {
    {{
           0,    0,    0,    0,    0,    0,    0,    0,
         -17,   -5,    1,    8,    8,    1,   -5,  -17,
         -18,   -6,    0,    7,    7,    0,   -6,  -18,
         -19,   -7,   -1,    6,    6,   -1,   -7,  -19,
         -21,   -9,   -3,    4,    4,   -3,   -9,  -21,
         -22,  -10,   -4,    3,    3,   -4,  -10,  -22,
         -23,  -11,   -5,    2,    2,   -5,  -11,  -23,
           0,    0,    0,    0,    0,    0,    0,    0,
    }},
    {{
           0,    0,    0,    0,    0,    0,    0,    0,
          -2,   -4,   -6,   -8,   -8,   -6,   -4,   -2,
          -4,   -6,   -8,  -10,  -10,   -8,   -6,   -4,
          -5,   -7,   -9,  -11,  -11,   -9,   -7,   -5,
          -6,   -8,  -10,  -12,  -12,  -10,   -8,   -6,
          -7,   -9,  -11,  -13,  -13,  -11,   -9,   -7,
          -7,   -9,  -11,  -13,  -13,  -11,   -9,   -7,
           0,    0,    0,    0,    0,    0,    0,    0,
    }},
};

// The middle game table differs between the near and the far side: a far corner costs 135, a home
// corner 50. Going from B1 to C3 lifts a knight from -40 to 0. The endgame table is the same from
// both ends.
constexpr squareWeights knightTable[2] = {
    {{
        -135,  -25,  -15,  -10,  -10,  -15,  -25, -135,
         -20,  -10,    0,    5,    5,    0,  -10,  -20,
          -5,    5,   15,   20,   20,   15,    5,   -5,
          -5,    5,   15,   20,   20,   15,    5,   -5,
         -10,    0,   10,   15,   15,   10,    0,  -10,
         -20,  -10,    0,    5,    5,    0,  -10,  -20,
         -35,  -25,  -15,  -10,  -10,  -15,  -25,  -35,
         -50,  -40,  -30,  -25,  -25,  -30,  -40,  -50,
    }},
    {{
         -40,  -30,  -20,  -15,  -15,  -20,  -30,  -40,
         -30,  -20,  -10,   -5,   -5,  -10,  -20,  -30,
         -20,  -10,    0,    5,    5,    0,  -10,  -20,
         -15,   -5,    5,   10,   10,    5,   -5,  -15,
         -15,   -5,    5,   10,   10,    5,   -5,  -15,
         -20,  -10,    0,    5,    5,    0,  -10,  -20,
         -30,  -20,  -10,   -5,   -5,  -10,  -20,  -30,
         -40,  -30,  -20,  -15,  -15,  -20,  -30,  -40,
    }},
};

// In the middle game the home rank is marked down, which rewards development: from F1 to C4 a
// bishop goes from -9 to 2. Squares on the long diagonals, such as B2 and C3, stand above their
// neighbours on the edge side.
constexpr squareWeights bishopTable[2] = {
    {{
          -8,   -8,   -6,   -4,   -4,   -6,   -8,   -8,
          -8,    0,   -2,    0,    0,   -2,    0,   -8,
          -6,   -2,    4,    2,    2,    4,   -2,   -6,
          -4,    0,    2,    8,    8,    2,    0,   -4,
          -4,    0,    2,    8,    8,    2,    0,   -4,
          -6,   -2,    4,    2,    2,    4,   -2,   -6,
          -8,    0,   -2,    0,    0,   -2,    0,   -8,
         -18,   -6,   -9,   -6,   -6,   -9,   -6,  -18,
    }},
    {{
         -18,  -12,   -9,   -6,   -6,   -9,  -12,  -18,
         -12,   -6,   -3,    0,    0,   -3,   -6,  -12,
          -9,   -3,    0,    3,    3,    0,   -3,   -9,
          -6,    0,    3,    6,    6,    3,    0,   -6,
          -6,    0,    3,    6,    6,    3,    0,   -6,
          -9,   -3,    0,    3,    3,    0,   -3,   -9,
         -12,   -6,   -3,    0,    0,   -3,   -6,  -12,
         -18,  -12,   -9,   -6,   -6,   -9,  -12,  -18,
    }},
};

// One table serves both phases, so it takes no phase index. The seventh rank stands out; rookTerms
// separately deducts the rank of a rook that is not shut in.
constexpr squareWeights rookTable = {{
      10,   12,   14,   16,   16,   14,   12,   10,
      20,   22,   24,   26,   26,   24,   22,   20,
      -6,   -3,    0,    3,    3,    0,   -3,   -6,
      -6,   -3,    0,    3,    3,    0,   -3,   -6,
      -6,   -3,    0,    3,    3,    0,   -3,   -6,
      -6,   -3,    0,    3,    3,    0,   -3,   -6,
      -6,   -3,    0,    3,    3,    0,   -3,   -6,
      -6,   -3,    3,    6,    6,    3,   -3,   -6,
}};

// Positive numbers that pawnStructure subtracts, unlike the tables above, where a bad square is
// negative. It looks them up as White because its squares are already turned to the side's view: a
// backward pawn costs 10 on E2 and 20 on E4.
constexpr squareWeights backwardPenalty = {{
       0,    0,    0,    0,    0,    0,    0,    0,
       6,    8,   10,   15,   15,   10,    8,    6,
       6,    8,   10,   15,   15,   10,    8,    6,
       6,    8,   10,   20,   20,   10,    8,    6,
       6,    8,   15,   20,   20,   15,    8,    6,
       4,    6,   15,   20,   20,   15,    6,    4,
       2,    4,    8,   10,   10,    8,    4,    2,
       0,    0,    0,    0,    0,    0,    0,    0,
}};
// clang-format on
