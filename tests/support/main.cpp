/*
 * Fills the board and hash tables once, before any test runs.
 */
#include "board/tables.h"
#include "search/hash.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    initBoardTables();
    initHashTable(1 << 20);
    return RUN_ALL_TESTS();
}
