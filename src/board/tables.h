// The one call that makes everything in this folder ready for use.
#pragma once

#include "board/attacks.h"
#include "board/keys.h"

inline void initBoardTables() {
    seedRandom();
    initZobrist();
    initMagics();
    initLineTables();
    initDistance();
}
