// Start-up and shut-down, for both editions.
#include "board/tables.h"
#include "frontend/bookmaker.h"
#include "frontend/commandloop.h"
#include "frontend/edition.h"
#include "frontend/options.h"
#include "output/output.h"
#include "search/hash.h"
#include "search/tablebase.h"
#include "tbkit/tbkit.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>

namespace {

// The tablebase code gets the bare address of this buffer, so it has to live as long as tablebases
// are probed.
std::unique_ptr<std::byte[]> egtbCacheBuffer;

// If the memory cannot be had, it says so and settles for the default size, or for less.
bool allocateOrSettle(const char* optionWord, U64 wanted, U64 usual, bool allocate(U64 bytes)) {
    if (allocate(wanted))
        return true;
    printError("could not allocate memory", optionWord);
    // With a usual size of 64 MB, a failed request for 1024 MB goes on to 64, 32 and so on, and
    // one for 32 MB goes on to 16. It gives up after one byte has been refused too.
    for (U64 bytes = std::min(usual, wanted / 2); bytes > 0; bytes /= 2)
        if (allocate(bytes))
            return true;
    return false;
}

bool allocateTablebaseCache(U64 bytes) {
    // The nothrow form gives null instead of an exception, which lets allocateOrSettle try a
    // smaller size.
    egtbCacheBuffer.reset(new (std::nothrow) std::byte[bytes]);
    if (egtbCacheBuffer)
        setTablebaseCache(egtbCacheBuffer.get(), bytes);
    return egtbCacheBuffer != nullptr;
}

void setUpTablebases() {
    egtbMen = initTablebases();
    if (egtbMen > 0) {
        // The outcome is not needed: start-up goes on without this cache, whereas main gives up
        // without a hash table.
        allocateOrSettle("-cache", egtbCacheSize, DefaultCacheBytes, allocateTablebaseCache);
        logStyled(LogBlue, "Detected %d-man Nalimov EGTBs\n", egtbMen);
    } else {
        logStyled(LogBlue, "Detected no Nalimov EGTBs\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Stands ahead of the branches below, so that making a book has the tables as well as playing.
    initBoardTables();
    std::srand(unsigned(std::time(nullptr))); // for the choice among book moves

    // Leaves out the program's name. The minimum keeps the range valid when argc is 0, where argv
    // + 1 would lie beyond its end.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    const std::string first = words.empty() ? "" : words.front();
    if (isHelpWord(first)) {
        printHelp();
        return EXIT_SUCCESS;
    }
    if (first == "makebook")
        return makeBook(std::span(words).subspan(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    // When the first word is not an option, none of the words are read and the defaults stand.
    if (isOptionWord(first))
        readOptions(words);

    // Has to follow the options, which set the size; the same holds for the tablebase path and
    // cache below.
    if (!allocateOrSettle("-hash", hashBytes, DefaultHashBytes, initHashTable))
        return EXIT_FAILURE;
    setUpTablebases();
    if (inputIsTerminal())
        printConsole("%s\nBy the Quelbo developers\n\n\n", versionText);
    startEdition();

    commandLoop();
    closeLogFile();
    return EXIT_SUCCESS;
}
