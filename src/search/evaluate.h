// The static evaluation. Each edition links its own: search/eval or base_eval.
#pragma once

#include "board/board.h"

// The score for the side to move. It may be just alpha or beta when it lies far outside the window.
int evaluate(const board& pos, int alpha, int beta);

// A weight for every square, written like a diagram with the owner's pieces at the bottom.
struct squareWeights {
    int weights[64];

    constexpr int at(int side, int square) const {
        return weights[flipSquare(relativeSquare(side, square))];
    }
};
