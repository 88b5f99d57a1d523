/*
 * Writes small book files by hand and checks what probeBook picks from them and what it puts in
 * the listing. A test lists first moves with their counts, writeBook turns them into records keyed
 * by the position after the move, and probeBook then reads the file.
 */
#include "frontend/book.h"
#include "support/positions.h"
#include "support/scratch.h"

#include <cstdlib>
#include <map>

class Book : public testing::Test {
protected:
    struct firstMove {
        const char* text;
        U64 games, wins, draws;
    };

    static void writeBook(std::vector<firstMove> moves, const std::string& trailer = "") {
        // Sorted by the key in native form, so the records ascend by key whatever byte order
        // inFileOrder gives their fields.
        std::map<U64, bookEntry> entries;
        for (const auto& [text, games, wins, draws] : moves) {
            const U64 key = afterMoves(startPosition, text).HashKey;
            entries[key] = inFileOrder({key, games, wins, draws});
        }
        std::string bytes;
        for (const auto& [key, entry] : entries)
            bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        writeFile(bookPath, bytes + trailer);
    }

    static std::string reasonForNoMove(const board& pos) {
        std::string listing;
        EXPECT_EQ(probeBook(pos, &listing), NoMove);
        return listing;
    }

    scratchDirectory scratch;
};

TEST_F(Book, PicksMovesInProportionToTheirPoints) {
    // Three wins outweigh two draws by 3 to 1, hence 75% and 25%; nine lost games earn a4 nothing.
    // The trailing x is an incomplete record that must do no harm.
    writeBook({{"d4", 2, 0, 2}, {"e4", 3, 3, 0}, {"a4", 9, 0, 0}}, "x");
    std::string listing;
    std::map<std::string, int> picks;
    std::srand(1);
    for (int i = 0; i < 1000; ++i)
        ++picks[moveToSAN(startPosition, probeBook(startPosition, &listing))];
    EXPECT_EQ(listing, "e4(75%) d4(25%) a4(0%)");
    // The standard deviation of 1000 picks at 75% is about 14, so 50 leaves ample room.
    EXPECT_NEAR(picks["e4"], 750, 50);
    EXPECT_EQ(picks["e4"] + picks["d4"], 1000);
}

TEST_F(Book, SaysWhyItHasNoMove) {
    EXPECT_EQ(reasonForNoMove(startPosition), "default.book not found");
    writeBook({}, "too short for a record");
    EXPECT_EQ(reasonForNoMove(startPosition), "no book move");
    writeBook({{"a4", 9, 0, 0}});
    EXPECT_EQ(reasonForNoMove(startPosition), "no book move");
    // Black has one legal move here, Kb8.
    EXPECT_EQ(reasonForNoMove(fromFen("k7/8/1K6/8/8/8/8/7R b")), "book move unnecessary");
}
