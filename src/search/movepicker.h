// Hands out the moves of a scored list one by one: the highest score first, and of equal scores
// the latest in the list. Most nodes are cut off early, so nothing is sorted in advance.
#pragma once

#include "board/move.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#ifdef __AVX2__
#include <immintrin.h>
#endif

class movePicker {
public:
    explicit movePicker(const moveList& list) : list(list), size(list.moveCount) {
        for (unsigned i = 0; i < size; ++i)
            scores[i] = list.moves[i].score;
        std::fill_n(scores + size, Lanes, Taken);
    }

    bool hasNext() const { return takenCount < size; }
    unsigned taken() const { return takenCount; }
    bool wasTaken(unsigned index) const { return scores[index] == Taken; }

    move next() {
        const unsigned best = indexOfBest();
        scores[best] = Taken;
        ++takenCount;
        return list.moves[best].move;
    }

private:
    static constexpr int Taken = std::numeric_limits<int>::min();
    static constexpr unsigned Lanes = 8; // scores are compared this many at a time

    unsigned indexOfBest() const;

    const moveList& list;
    const unsigned size;
    unsigned takenCount = 0;
    int scores[MaxMoves + Lanes];
};

#ifdef __AVX2__
inline unsigned movePicker::indexOfBest() const {
    const auto blockAt = [this](size_t first) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(scores + first));
    };
    size_t first = 0;
    __m256i highest = blockAt(first);
    while (first + Lanes < size)
        highest = _mm256_max_epi32(highest, blockAt(first += Lanes));

    // Three exchanges spread the highest score over all lanes.
    highest = _mm256_max_epi32(highest, _mm256_permute2x128_si256(highest, highest, 1));
    highest = _mm256_max_epi32(highest, _mm256_shuffle_epi32(highest, _MM_SHUFFLE(1, 0, 3, 2)));
    highest = _mm256_max_epi32(highest, _mm256_shuffle_epi32(highest, _MM_SHUFFLE(2, 3, 0, 1)));

    for (;; first -= Lanes) {
        const __m256i equal = _mm256_cmpeq_epi32(highest, blockAt(first));
        if (const unsigned lanes = _mm256_movemask_ps(_mm256_castsi256_ps(equal)))
            return first + std::bit_width(lanes) - 1;
    }
}
#else
inline unsigned movePicker::indexOfBest() const {
    unsigned best = 0;
    for (unsigned i = 1; i < size; ++i)
        if (scores[i] >= scores[best])
            best = i;
    return best;
}
#endif
