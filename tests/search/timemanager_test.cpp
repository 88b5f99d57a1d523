/*
 * Tests the time manager at chosen moments by taking over the system's clock. clock_gettime
 * answers from the living stoppedClocks, while planOf runs one decision with the log open in a
 * scratch directory and reads the budget and the deadline back from its text. Both are in
 * milliseconds, and a deadline is a 32-bit number that can wrap.
 */
#include "frontend/play.h"
#include "output/htmllog.h"
#include "search/timemanager.h"
#include "support/positions.h"
#include "support/scratch.h"

#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// While one of these lives, the system's clocks stand still at what it says, in seconds.
struct stoppedClocks {
    static inline const stoppedClocks* current;
    stoppedClocks() { current = this; }
    ~stoppedClocks() { current = nullptr; }

    time_t date = 1800000000, uptime = 500;
};

struct plan {
    U32 budget;
    U32 deadline;
};

// The log is the one place where the time manager shows its decisions.
plan planOf(void decide()) {
    const scratchDirectory scratch;
    openLogFile();
    decide();
    closeLogFile();
    const std::string log = readFile(scratch.fileNames().at(0));
    const auto numberAfter = [&](const std::string& words) {
        // The last mention counts, so what was logged earlier does not matter.
        return U32(std::stoul(log.substr(log.rfind(words) + words.size())));
    };
    return {numberAfter("to&nbsp;use&nbsp;"), numberAfter("time&nbsp;to&nbsp;")};
}

} // namespace

// Takes the place of the C library's.
int clock_gettime(clockid_t clock, timespec* now) noexcept {
    const stoppedClocks* stopped = stoppedClocks::current;
    // Calling clock_gettime for the real time would end up in this function again, so the system
    // call is made directly.
    if (!stopped)
        return syscall(SYS_clock_gettime, clock, now);
    *now = {clock == CLOCK_REALTIME ? stopped->date : stopped->uptime, 0};
    return 0;
}

TEST(TimeManager, SharesOutTheClockButNeverOutrunsIt) {
    const stoppedClocks clocks;
    // Without a control the budget is a fiftieth of the clock, 300000 / 50 = 6000, and pondering
    // doubles it. With 40 moves per control, ply 79 is White's 40th move, so one is left and
    // 300000 / (1 + 2) = 100000; at ply 81 forty are left again, and 300000 / 42 = 7142.
    const struct {
        U32 clock;
        int perMove, movesPerControl, increment;
        unsigned ply;
        bool ponder;
        U32 budget, untilDeadline;
    } cases[] = {
        {300000, 0, 0, 0, 1, false, 6000, 6000},    {300000, 0, 0, 0, 1, true, 12000, 12000},
        {300000, 0, 40, 0, 81, false, 7142, 7142},  {300000, 0, 40, 0, 79, false, 100000, 100000},
        {300000, 0, 0, 12, 1, false, 17900, 17900}, {300000, 7, 0, 0, 1, false, 7000, 6960},
        {1100, 0, 0, 10, 1, false, 500, 460},       {40, 0, 0, 0, 1, false, 0, 0},
    };
    for (const auto& each : cases) {
        myTime = each.clock;
        stTime = each.perMove;
        movesPerControl = each.movesPerControl;
        incrementTime = each.increment;
        moveNumber = each.ply;
        ponderOn = each.ponder;
        startMoveClock(getTimeMs() - 1000);
        const plan planned = planOf(timeManager);
        EXPECT_EQ(planned.budget, each.budget);
        // The deadline counts from the start of the move, 1000 ms before the stopped date, and not
        // from the moment of planning.
        EXPECT_EQ(planned.deadline, U32(clocks.date * 1000) - 1000 + each.untilDeadline);
    }
}

TEST(TimeManager, AnExtensionGetsOnlyWhatTheMoveHasLeft) {
    const stoppedClocks clocks;
    for (int perMove : {0, 30}) {
        myTime = 60000;
        stTime = perMove;
        startMoveClock(getTimeMs() - 30000);
        // The move has already used 30 seconds, which is the whole allowance in the second case,
        // so the extended deadline must not lie ahead of now.
        const plan extended = planOf(extendTime);
        EXPECT_TRUE(isDue(extended.deadline, getEpochMs())) << perMove;
    }
}

TEST(TimeManager, DeadlinesDoNotJumpWithTheDate) {
    stoppedClocks clocks;
    giveUpAfter(2000);
    // The date jumps 8 seconds forward and then 16 back, but only the 2 seconds of uptime make the
    // deadline pass.
    clocks.date += 8;
    EXPECT_FALSE(deadlineHasPassed());
    clocks.date -= 16;
    clocks.uptime += 2;
    EXPECT_TRUE(deadlineHasPassed());
}

TEST(TimeManager, DeadlinesSurviveTheWrapOfTheClock) {
    // 0xFFFFFF00 is 256 ms before the wrap, so 500 lies 756 ms after it although the number is
    // smaller.
    EXPECT_FALSE(isDue(500, 0xFFFFFF00));
    EXPECT_TRUE(isDue(0xFFFFFF00, 500));
}
