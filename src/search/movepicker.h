// Hands out the moves of a scored list one by one: the highest score first, and of equal scores
// the latest in the list. Most nodes are cut off early, so nothing is sorted in advance.
#pragma once

#include "board/move.h"

#include <algorithm>
#include <limits>

class movePicker {
public:
    explicit movePicker(const moveList& list) : list(list), size(list.moveCount) {
        for (unsigned i = 0; i < size; ++i)
            scores[i] = list.moves[i].score;
    }

    bool hasNext() const { return takenCount < size; }
    unsigned taken() const { return takenCount; }
    bool wasTaken(unsigned index) const { return scores[index] == Taken; }

    move next() {
        unsigned best = 0;
        for (unsigned i = 1; i < size; ++i)
            if (scores[i] >= scores[best])
                best = i;
        scores[best] = Taken;
        ++takenCount;
        return list.moves[best].move;
    }

private:
    static constexpr int Taken = std::numeric_limits<int>::min();

    const moveList& list;
    const unsigned size;
    unsigned takenCount = 0;
    int scores[MaxMoves];
};
