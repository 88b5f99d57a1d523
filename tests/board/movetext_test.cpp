/*
 * Checks the conversion between moves and text in both directions. One table goes from coordinates
 * to SAN and back through parseMove; the other gives parseMove one string at a time and compares
 * the result in coordinates, where a refused text shows as Null.
 */
#include "support/positions.h"

namespace {

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq";
constexpr const char* Specials = "1n2k3/P7/8/3pP3/8/8/8/R3K2R w KQ d6";
// The bishop on c3 pins the f6 knight to the king on h8, so only the b8 knight may go to d7 and
// SAN needs no file letter.
constexpr const char* PinnedRival = "1n5k/8/5n2/8/8/2B5/8/K7 b";

} // namespace

TEST(MoveText, WritesSanWithNoMoreOfTheOriginThanIsNeeded) {
    // In the row with three queens, a1 shares its file with a5 and its rank with e1, so neither
    // letter nor digit alone would do.
    const char* cases[][3] = {
        {Specials, "e1c1", "O-O-O"},
        {Specials, "e5d6", "exd6"},
        {Specials, "a7b8n", "axb8=N"},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w", "b1d2", "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w", "a5a3", "R5a3"},
        {"6k1/8/8/Q3p3/8/8/8/Q3Q2K w", "a1e5", "Qa1xe5"},
        {PinnedRival, "b8d7", "Nd7"},
    };
    for (const auto& [fen, coordinates, san] : cases) {
        const board pos = fromFen(fen);
        const move m = moveIn(pos, coordinates);
        EXPECT_EQ(moveToString(pos, m), coordinates);
        EXPECT_EQ(moveToSAN(pos, m), san);
        EXPECT_EQ(parseMove(pos, san), m) << san;
    }
}

TEST(MoveText, ParsesEveryFormAndNothingElse) {
    const char* cases[][3] = {
        {Start, "Ng1f3", "g1f3"},
        {Start, "e4!? good\n", "e2e4"},
        {Start, "e4e5", "Null"},
        {Start, "e4xd5", "Null"},
        {Start, "e4-e5", "Null"},
        {Start, "Nf3g5", "Null"},
        {Start, "e2-e4", "Null"},
        {Start, "nf3", "Null"},
        {Start, "Ngf3", "Null"},
        {Start, "", "Null"},
        {Specials, "O-O+", "e1g1"},
        {Specials, "0-0", "Null"},
        {Specials, "Ke1f1", "e1f1"},
        {Specials, "a7a8", "Null"},
        {Specials, "a7a8Q", "Null"},
        {PinnedRival, "Nbd7", "b8d7"},
        {"4k3/8/8/8/8/8/8/4K2R w K", "O-O-O", "Null"},
    };
    for (const auto& [fen, text, expected] : cases) {
        const board pos = fromFen(fen);
        EXPECT_EQ(moveToString(pos, parseMove(pos, text)), expected) << text;
    }
}
