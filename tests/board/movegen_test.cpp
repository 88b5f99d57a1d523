/*
 * Tests the move generators in three ways: by the number of leaves in known positions, by the
 * exact order of the moves in their lists, and by the limits of the list itself.
 */
#include "board/movegen.h"
#include "board/perft.h"
#include "support/positions.h"

TEST(Movegen, GivesTheWellKnownPerftCounts) {
    const struct {
        const char* fen;
        int depth;
        U64 leaves;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", 5, 4865609},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq", 4, 4085603},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w", 5, 674624},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq", 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ", 4, 2103487},
    };
    for (const auto& [fen, depth, leaves] : cases) {
        const board pos = fromFen(fen);
        moveList list;
        genMoves(pos, list);
        U64 total = 0;
        // The tree is split at the root: each root move adds the leaves below it at one depth
        // less, so genMoves and perftCount both have to be right for the total to match.
        for (const moveEntry& entry : list)
            total += perftCount(pos, entry.move, depth - 1);
        EXPECT_EQ(total, leaves) << fen;
    }
}

TEST(Movegen, ListsMovesInTheirFixedOrder) {
    // The comparison is by text, so a complete list in another order fails too. In the third and
    // fourth cases the king is in check and only evasions may appear. The genQMoves case expects
    // promotions but no king moves. In the last case the pawn on b2 is pinned by the bishop and
    // nothing can be captured, so the list stays empty.
    const struct {
        void (*generate)(const board&, moveList&);
        const char* fen;
        const char* moves;
    } cases[] = {
        {genMoves, "4k3/8/8/3pP3/8/p1p4p/1P5P/R3K2R w KQ d6",
         "e1g1 e1c1 e5d6 b2b4 b2b3 e5e6 b2c3 b2a3 a1b1 a1c1 a1d1 a1a2 a1a3 h1f1 h1g1 "
         "e1d1 e1f1 e1e2 e1f2"},
        // Pinned pawns come after the free ones.
        {genMoves, "k3r3/8/8/8/8/6b1/4PP1P/4K3 w", "h2h4 e2e4 h2h3 h2g3 e2e3 f2g3 e1d1 e1f1 e1d2"},
        {genMoves, "r6K/2P5/4N3/8/8/8/8/k7 w", "h8g7 h8h7 c7c8q c7c8r c7c8b c7c8n e6d8 e6f8"},
        {genMoves, "K7/3p4/5p2/k6R/8/8/8/8 b", "a5a4 a5b4 a5a6 a5b6 d7d5 f6f5"},
        {genQMoves, "4k3/8/8/8/8/8/6p1/K6R b", "g2h1q g2h1r g2h1b g2h1n g2g1q g2g1r g2g1b g2g1n"},
        {genQCMoves, "k6r/6P1/8/3N4/8/8/5p2/5K2 w", "g7h8q g7g8q d5b6 d5c7 f1f2"},
        {genQCMoves, "8/8/8/4b3/1k6/8/1P6/K7 w", ""},
    };
    for (const auto& [generate, fen, moves] : cases) {
        const board pos = fromFen(fen);
        moveList list;
        generate(pos, list);
        EXPECT_EQ(textOf(pos, list), moves) << fen;
    }
}

TEST(Movegen, StaysInsideTheListOnAnyBoard) {
    moveList list;
    genMoves(fromFen(CrowdedFen), list);
    EXPECT_EQ(list.moveCount, MaxMoves);
    EXPECT_EQ(countMoves(fromFen(CrowdedFen)), MaxMoves);
    // The list is still full from the crowded position, so this also shows that genMoves starts
    // over instead of appending, and that it copes with a board without kings.
    genMoves(emptyBoard, list);
    EXPECT_EQ(list.moveCount, 0u);
}
