/*
 * Exercises the one global hash table through small keys: its size, emptying, replacement and the
 * scores it gives back. Entries outlive a test, so those that need an empty table reset it first.
 */
#include "search/hash.h"
#include "support/positions.h"

#include <utility>

namespace {

constexpr move SomeMove = encodeMove(Knight, G1, F3, NoPiece);

void store(U64 key, int depth, int score = 0, int ply = 0) {
    storeHash(key, SomeMove, -100, 100, score, depth, ply);
}

int depthOf(U64 key) {
    return probeHash(key).value_or(hashEntry{}).depth;
}

} // namespace

TEST(Hash, HasAPrimeNumberOfSlotsAndOutlivesAFailedResize) {
    ASSERT_TRUE(initHashTable(64));
    // At 16 bytes a slot, 64 bytes hold 4 slots, and the largest prime up to that is 3; 1 << 20
    // bytes hold 65536, which gives 65521.
    EXPECT_EQ(hashSlotCount(), 3u);
    ASSERT_TRUE(initHashTable(1 << 20));
    EXPECT_EQ(hashSlotCount(), 65521u);

    store(5, 3);
    EXPECT_FALSE(initHashTable(47));
    EXPECT_FALSE(initHashTable(U64(1) << 60));
    EXPECT_EQ(depthOf(5), 3);
}

TEST(Hash, ResetEmptiesEverySlot) {
    for (U64 key = 0; key < hashSlotCount(); ++key)
        store(key, 1);
    storeRootHash(7, SomeMove, -100, 100, 0, 1);
    resetHashTable();
    for (U64 key = 0; key < hashSlotCount(); ++key)
        ASSERT_FALSE(probeHash(key)) << key;
    EXPECT_FALSE(probeHash(emptyKey) || probeHash(~emptyKey));
}

TEST(Hash, ReplacesByAgeThenDepth) {
    resetHashTable();
    // Keys that differ by a multiple of the slot count compete for the same place, where two
    // entries fit.
    const auto rival = [](int n) { return 10 + n * hashSlotCount(); };
    store(rival(0), 9);
    store(rival(1), 6);
    store(rival(2), 5);
    EXPECT_EQ(depthOf(rival(2)), 0) << "shallower than both";
    store(rival(2), 6);
    EXPECT_EQ(depthOf(rival(1)), 0) << "the shallower one gives way";
    store(rival(2), 2);
    EXPECT_EQ(depthOf(rival(2)), 2) << "a position always replaces itself";
    EXPECT_EQ(depthOf(rival(0)), 9);

    advanceHashAge();
    store(rival(3), 1);
    store(rival(4), 1);
    EXPECT_EQ(depthOf(rival(3)) + depthOf(rival(4)), 2) << "old entries lose at any depth";
}

TEST(Hash, KeepsMatesRelativeToTheirNode) {
    for (const auto& [score, atPly2] :
         {std::pair{31990, 31993}, {-31990, -31993}, {31871, 31871}}) {
        // Stored at ply 5, 31990 is 31995 seen from its node; read at ply 2 it becomes 31993.
        // 31871 is no mate score and stays.
        store(1, 4, score, 5);
        EXPECT_EQ(probeHash(1)->scoreAt(2), atPly2);
    }
}

TEST(Hash, RootEntryIsNotLoweredByABoundOfTheSameDepth) {
    storeRootHash(1, SomeMove, -100, 100, 40, 8);
    // With a beta of -99 the 30 is only a lower bound, so it must not displace the exact 40 until
    // the depth grows.
    storeRootHash(1, SomeMove, -100, -99, 30, 8);
    EXPECT_EQ(probeHash(1)->score, 40);
    storeRootHash(1, SomeMove, -100, -99, 30, 9);
    EXPECT_EQ(probeHash(1)->score, 30);
    EXPECT_EQ(probeHash(1)->bound(), LowerBound);
}
