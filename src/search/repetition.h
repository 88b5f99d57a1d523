// Finding a position again among those that came before it.
#pragma once

#include "board/bitboard.h"

#include <span>

// How often a key stands among the earlier ones, which end with that of the position just before.
// Only the same side can have been to move, and coming back takes at least four plies.
inline int countRepetitions(std::span<const U64> earlierKeys, U64 key) {
    int count = 0;
    for (int i = int(earlierKeys.size()) - 4; i >= 0; i -= 2)
        count += earlierKeys[i] == key;
    return count;
}
