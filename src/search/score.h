// Scores are centipawns for the side to move.
#pragma once

#include <algorithm>

constexpr int MaxPly = 128; // a node this far from the root only evaluates

constexpr int DrawScore = 0;
constexpr int MateScore = 32000;
constexpr int MaxOrdinaryScore = MateScore - MaxPly - 1;

constexpr int matedAt(int ply) {
    return ply - MateScore;
}

constexpr bool isMateScore(int score) {
    return score > MaxOrdinaryScore || score < -MaxOrdinaryScore;
}

// Enough queens on a set-up board would otherwise add up to a mate.
constexpr int clampToOrdinary(int score) {
    return std::clamp(score, -MaxOrdinaryScore, MaxOrdinaryScore);
}
