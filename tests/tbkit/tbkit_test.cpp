/*
 * Checks table lookup and reading on made-up files whose bytes tell their block number, so a wrong
 * block shows in the value read.
 */
#include "support/tables.h"

using TableKit = tableFixture;

namespace {

int blockNumber(size_t position) {
    return position / TbBlockSize;
}

} // namespace

TEST_F(TableKit, FindsFilesAlongThePathAndReadsThemThroughTheCache) {
    std::filesystem::create_directory("a");
    std::filesystem::create_directory("b");
    writeTable("a/low.qtb", {QueenAlone, 1, 1, 2, 0}, blockNumber);
    writeTable("b/high.qtb", {QueenAlone, 1, 1, 2, 1}, [](size_t i) { return -blockNumber(i); });
    openTables("nowhere,a;;b:");

    EXPECT_EQ(egtbMen, 3);
    const int id = tbIdTree(QueenAlone);
    EXPECT_EQ(tbIdTree(swapSides(QueenAlone)), -id);
    EXPECT_EQ(tbIdTree({1}), 0);
    EXPECT_FALSE(tbDescriptors.at(id).isRegistered(0));
    // Blocks 16 to 31 lie in the high file: 17 is its block 1, giving -1, or 16 - 17. Five
    // different blocks share a cache the size of three.
    for (int block : {3, 5, 3, 15, 17, 31, 5})
        EXPECT_EQ(readTableByte(id, 1, block, 100), block < 16 ? block : 16 - block);
    EXPECT_EQ(readTableByte(id, 1, 32, 0), TbUnreadable);
    EXPECT_EQ(readTableByte(id, 0, 3, 0), TbUnreadable);
}

TEST_F(TableKit, NeverBelievesADamagedFile) {
    writeTable("t.qtb", {QueenAlone, 0}, blockNumber);
    const std::string sound = readFile("t.qtb");
    const auto with = [&](size_t position, char byte) {
        return std::string(sound).replace(position, 1, 1, byte);
    };

    for (const std::string& foreign : {with(0, 'X'), with(9, 100), sound.substr(0, 99999),
                                       sound + "more", std::string("short")}) {
        writeFile("t.qtb", foreign);
        openTables(".");
        EXPECT_EQ(egtbMen, 0);
    }

    // Damage past the header shows only on reading: block 0 fails, while block 1 still gives its
    // 1.
    writeFile("t.qtb", with(5000, 9));
    openTables(".");
    EXPECT_EQ(readTableByte(1, 0, 0, 0), TbUnreadable);
    EXPECT_EQ(readTableByte(1, 0, 1, 0), 1);
    // Block 2 has not been read yet, so the shortened file must supply it.
    std::filesystem::resize_file("t.qtb", 20000);
    EXPECT_EQ(readTableByte(1, 0, 2, 0), TbUnreadable);

    const size_t sideToMove = 18;
    // Only the header's side differs here; block 1's own bytes are intact, and reading it must
    // still fail.
    writeFile("t.qtb", with(sideToMove, 1));
    openTables(".");
    EXPECT_EQ(readTableByte(1, 1, 1, 0), TbUnreadable);
}
