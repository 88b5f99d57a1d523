/*
 * Loads a bitbase library that prints its calls, and compares that output and the resulting scores
 * with tables of cases. Loading changes state that evaluate reads, so the second test loads first
 * and unloads at its end.
 */
#include "search/eval/bitbase.h"
#include "search/evaluate.h"
#include "support/positions.h"

namespace {

const std::string Whole = BUILD_DIR "/tests/whole";

} // namespace

TEST(Bitbases, LoadOnlyFromAWholeLibrary) {
    // The size is given in megabytes and reaches the library in bytes: 8 * 1048576 = 8388608. A
    // closing slash is added only if the directory lacks one.
    const struct {
        std::string directory;
        bool loads;
        std::string output;
    } cases[] = {
        {Whole, true, "load " + Whole + "/ 8388608 1\n"},
        {Whole + "/", true, "load " + Whole + "/ 8388608 1\n"},
        {BUILD_DIR "/tests/noprobe", false, ""},
        {BUILD_DIR "/nowhere", false, "EgbbProbe not Loaded!\n"},
        {Whole + std::string(4096, '/'), false, "EgbbProbe not Loaded!\n"},
        {"", false, ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(outputOf([&] { EXPECT_EQ(loadBitbases(each.directory, 8), each.loads); }),
                  each.output);
        EXPECT_EQ(probeBitbases(fromFen("4k3/8/8/8/8/8/8/4K2R w")).has_value(), each.loads);
    }
}

TEST(Bitbases, AnswerForTheEvaluationWhenTheyCan) {
    ASSERT_TRUE(loadBitbases(Whole, 1));
    // Squares count from a1 = 0, so h1 is 7 and e8 is 60. The library's 99999 for Black must give
    // way to the ordinary -654.
    const struct {
        const char *fen, *call;
        int score;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w", "probe 0 4 60, 3 7, 0 0, 0 0\n", 4321},
        {"n3k3/8/8/8/8/P7/7P/4K3 w", "probe 0 4 60, 6 15, 6 16, 11 56\n", 4321},
        {"4k3/8/8/8/8/8/8/4K2R b", "probe 1 4 60, 3 7, 0 0, 0 0\n", -654},
        {"4k3/8/8/8/8/8/8/4K2N w", "", 0},
        {"4k3/8/8/8/8/8/8/QQQQK3 w", "", 1000},
    };
    for (const auto& each : cases)
        EXPECT_EQ(
            outputOf([&] { EXPECT_EQ(evaluate(fromFen(each.fen), -1000, 1000), each.score); }),
            each.call);
    loadBitbases("", 0);
}
