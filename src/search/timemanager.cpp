#include "search/timemanager.h"

#include "output/output.h"
#include "search/gamelink.h"

#include <algorithm>
#include <atomic>
#include <chrono>

U32 myTime = 300000;
int sdDepth;
int stTime;
int movesPerControl;
int incrementTime;

namespace {

using millis = int64_t;

constexpr millis Second = 1000;
constexpr int MovesAheadGuess = 50;       // without a time control in moves
constexpr int SpareMoves = 2;             // with one
constexpr millis IncrementKeptBack = 100; // for the lag that each move costs
constexpr millis FallbackBudget = Second;
constexpr millis ClockReserve = 100; // is never spent on thinking
constexpr millis StoppingTime = 40;  // for the move to get out

constexpr millis LongestMove = 1 << 30; // isDue cannot see much further ahead

// Written under gameMutex; the search reads them without it.
std::atomic<bool> infiniteTime;
std::atomic<U32> endTime;

U32 moveStart; // where the whole move began
U32 timeRef;   // where its latest budget began
millis keptBack;

millis shareOfClock() {
    if (stTime != 0)
        return stTime * Second;
    if (movesPerControl != 0)
        return myTime / (movesPerControl - engineMovesPlayed() % movesPerControl + SpareMoves);
    // A move after a ponder hit is nearly free, so the others can afford twice the time.
    return myTime / (ponderingMissed() ? MovesAheadGuess / 2 : MovesAheadGuess);
}

millis plannedBudget() {
    millis budget = shareOfClock();
    if (incrementTime != 0)
        budget += incrementTime * Second - IncrementKeptBack;
    return budget != 0 ? budget : FallbackBudget;
}

// The most that one move may take with all its extensions. An increment is only paid afterwards.
millis moveAllowance() {
    const millis allowance = stTime != 0 ? stTime * Second : (myTime - ClockReserve) / 2;
    return std::clamp<millis>(allowance, 0, LongestMove);
}

template <typename Clock>
U32 readClock() {
    using namespace std::chrono;
    return U32(duration_cast<milliseconds>(Clock::now().time_since_epoch()).count());
}

} // namespace

U32 getTimeMs() {
    return readClock<std::chrono::steady_clock>();
}

U32 getEpochMs() {
    return readClock<std::chrono::system_clock>();
}

void startMoveClock(U32 startedAt, bool isAwaited) {
    moveStart = timeRef = startedAt;
    keptBack = isAwaited ? StoppingTime : 0;
}

void timeManager() {
    if (sdDepth != 0) {
        infiniteTime = true;
        return;
    }
    const millis budget = std::min(plannedBudget(), moveAllowance());
    logStyled(LogGreen, "Timemanager - time to use %u (from myTime %u) ms\n", U32(budget), myTime);

    const millis left = moveAllowance() - keptBack - U32(timeRef - moveStart);
    endTime = timeRef + U32(std::clamp<millis>(left, 0, budget));
    logStyled(LogGreen, "Timemanager - set end time to %u\n",
              getEpochMs() + (endTime - getTimeMs()));
}

void extendTime() {
    // A depth limit that came after the search began must not rob it of its only end.
    if (sdDepth != 0)
        return;
    timeRef = getTimeMs();
    timeManager();
}

void setInfiniteTime() {
    infiniteTime = true;
    logStyled(LogGreen, "Timemanager - Infinite Time\n");
}

void setFiniteTime() {
    if (sdDepth != 0)
        return logStyled(LogGreen, "Timemanager - Error trying to set finite time on sd\n");
    infiniteTime = false;
    logStyled(LogGreen, "Timemanager - Finite Time\n");
}

void giveUpAfter(U32 milliseconds) {
    endTime = getTimeMs() + milliseconds;
    infiniteTime = false;
}

bool deadlineHasPassed() {
    return !infiniteTime && isDue(endTime, getTimeMs());
}
