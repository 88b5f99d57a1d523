#include "search/searchthread.h"

#include "output/output.h"
#include "search/controller.h"
#include "search/state.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Guards all of the below. It may be taken with gameMutex held, never the other way round.
std::mutex searchMutex;
std::condition_variable queueChanged;

// The search in progress comes first. Behind it waits at most the ponder search that it started.
std::deque<searchArgs> searches;
bool stopRequested;
bool exitRequested;
std::thread searchThread;

void logQuit(const searchArgs& args) {
    logStyled(LogGreen, "Quit search thread - 0x%X\n", U32(args.pos.HashKey));
}

void runSearches() {
    std::unique_lock lock(searchMutex);
    while (true) {
        queueChanged.wait(lock, [] { return exitRequested || !searches.empty(); });
        if (searches.empty())
            return;
        const searchArgs& args = searches.front();
        lock.unlock();
        searchStart(args);
        logQuit(args);
        lock.lock();
        searches.pop_front();
        queueChanged.notify_all();
    }
}

void waitUntilIdle(std::unique_lock<std::mutex>& lock) {
    queueChanged.wait(lock, [] { return searches.empty(); });
}

} // namespace

void beginSearchThread() {
    searchThread = std::thread(runSearches);
}

void startSearch(searchArgs args) {
    const std::lock_guard lock(searchMutex);
    const U32 shortKey = U32(args.pos.HashKey);
    if (searchRunning)
        return logStyled(LogRed, "Bug,stopping search in SearchStart() 0x%X\n", shortKey);
    logStyled(LogGreen, "Started search thread - 0x%X\n", shortKey);
    if (isEmpty(args.pos))
        return;
    // A search that is being stopped must not leave a ponder search behind.
    if (stopRequested || !isWorthSearching(args))
        return logQuit(args);

    searchRunning = true;
    searches.push_back(std::move(args));
    queueChanged.notify_all();
}

void stopSearch() {
    std::unique_lock lock(searchMutex);
    logStyled(LogGreen, "Requesting search to stop\n");
    stopRequested = true;
    searchRunning = false;
    waitUntilIdle(lock);
    stopRequested = false;
}

void waitForSearch() {
    std::unique_lock lock(searchMutex);
    waitUntilIdle(lock);
}

void endSearchThread() {
    std::unique_lock lock(searchMutex);
    stopRequested = exitRequested = true;
    searchRunning = false;
    queueChanged.notify_all();
    lock.unlock();
    searchThread.join();
}
