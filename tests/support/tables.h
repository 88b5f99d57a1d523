// Setting the tablebase kit up on made-up tables.
#pragma once

#include "search/tablebase.h"
#include "support/scratch.h"
#include "tbkit/tbkit.h"

#include <gmock/gmock.h>

class tableFixture : public testing::Test {
protected:
    static constexpr tbMaterial QueenAlone = {0, 0, 0, 0, 1};

    void TearDown() override { openTables(""); }

    // The cache is small, so that blocks have to make room for each other.
    void openTables(const std::string& path) {
        egtbPath = path;
        egtbMen = initTablebases();
        setTablebaseCache(cache.data(), cache.size());
    }

    // Every byte of the file follows from its position in it.
    static void writeTable(const std::string& path, const tbHeader& header, auto byteAt) {
        std::vector<int8_t> bytes(header.blockCount() * TbBlockSize);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = int8_t(byteAt(i));
        ASSERT_TRUE(writeTableFile({path, header}, bytes));
    }

    scratchDirectory scratch;
    std::vector<std::byte> cache = std::vector<std::byte>(3 * TbBlockSize);
};
