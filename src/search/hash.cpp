#include "search/hash.h"

#include "board/movegen.h"
#include "search/relaxed.h"
#include "search/score.h"

#include <cassert>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

struct keyedEntry {
    U64 key;
    hashEntry entry;

    bool answers(U64 wanted) const { return key == wanted && entry.bestMove() != NoMove; }
};

constexpr U64 checkTerm(hashEntry entry) {
    return U64(entry.moveFlags) << 32 ^ U64(entry.score) << 16 ^ U64(entry.depth);
}

class hashSlot {
public:
    keyedEntry read() const {
        const auto entry = std::bit_cast<hashEntry>(U64(data));
        return {lock ^ checkTerm(entry), entry};
    }

    void write(U64 key, hashEntry entry) {
        data = std::bit_cast<U64>(entry);
        lock = key ^ checkTerm(entry);
    }

    void clear() { write(~emptyKey, {NoMove, 0, -1}); }

private:
    relaxed<U64> lock;
    relaxed<U64> data;
};

// Replaced only by the main thread, while no search runs.
hashSlot* hashTable;
U64 hashSize;

constexpr int Ages = 8;
relaxed<int> hashAge;

std::mutex rootMutex;
hashSlot rootEntry; // written under rootMutex, read without it

bool isOddPrime(U64 n) {
    for (U64 divisor = 3; divisor * divisor <= n; divisor += 2)
        if (n % divisor == 0)
            return false;
    return true;
}

U64 largestOddPrimeUpTo(U64 limit) {
    U64 n = (limit - 1) | 1;
    while (!isOddPrime(n))
        n -= 2;
    return n;
}

// The kernel may grant more than the machine can spare, and then kills the program that uses it.
bool fitsThisMachine(U64 bytes) {
    const U64 memory = U64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    return bytes <= memory - memory / 8;
}

// Compilers neither vectorise nor unroll a loop of atomic stores, so this one is unrolled by hand.
void clearSlots(hashSlot* slots, U64 count) {
    const auto clearFour = [](hashSlot* first) {
        first[0].clear();
        first[1].clear();
        first[2].clear();
        first[3].clear();
    };
    hashSlot* const end = slots + count;
    for (hashSlot* const lastBatch = slots + count / 8 * 8; slots != lastBatch; slots += 8) {
        clearFour(slots);
        clearFour(slots + 4);
    }
    for (; slots != end; ++slots)
        slots->clear();
}

// A key may live in two slots: this one and the first slot of the next key.
hashSlot& slotOf(U64 key) {
    return hashTable[key % hashSize];
}

// In practice this finds the empty slots, whose common key belongs somewhere else.
bool isOutOfPlace(const hashSlot& slot, U64 heldKey) {
    const hashSlot *first = &slotOf(heldKey), *past = &slotOf(heldKey + 2);
    const bool fromFirst = &slot >= first, beforePast = &slot < past;
    const bool wrapsAround = past <= first;
    return !(wrapsAround ? fromFirst || beforePast : fromFirst && beforePast);
}

// Age counts before depth. Entries of the running search have the highest freshness.
std::pair<int, int> keepPriority(hashEntry entry) {
    const int now = hashAge;
    const int freshness = now > entry.age() ? now - entry.age() : now + (Ages - 1) - entry.age();
    return {freshness, std::max<int>(entry.depth, 0)};
}

// Null when both slots hold something more valuable.
hashSlot* slotToReplace(U64 key, hashEntry newcomer) {
    hashSlot &first = slotOf(key), &second = slotOf(key + 1);
    const keyedEntry inFirst = first.read(), inSecond = second.read();
    if (inFirst.key == key)
        return &first;
    if (inSecond.key == key)
        return &second;
    if (isOutOfPlace(first, inFirst.key))
        return &first;
    if (isOutOfPlace(second, inSecond.key))
        return &second;

    const auto keepFirst = keepPriority(inFirst.entry), keepSecond = keepPriority(inSecond.entry);
    if (keepPriority(newcomer) < std::min(keepFirst, keepSecond))
        return nullptr;
    return keepSecond < keepFirst ? &second : &first;
}

int shiftMate(int score, int plies) {
    return !isMateScore(score) ? score : score > 0 ? score + plies : score - plies;
}

hashEntry makeEntry(move m, int alpha, int beta, int score, int depth, int ply) {
    const U32 bound = score >= beta ? LowerBound : score <= alpha ? UpperBound : ExactBound;
    return {(m & MoveBits) | bound << hashEntry::BoundShift | U32(hashAge) << hashEntry::AgeShift,
            int16_t(shiftMate(score, ply)), int16_t(depth)};
}

} // namespace

int hashEntry::scoreAt(int ply) const {
    return shiftMate(score, -ply);
}

bool initHashTable(U64 bytes) {
    const U64 room = bytes / sizeof(hashSlot);
    if (room < 3 || !fitsThisMachine(bytes))
        return false;
    const U64 slots = largestOddPrimeUpTo(room);

    // The new table takes no real memory until it is cleared, and by then the old one is gone.
    void* memory = mmap(nullptr, slots * sizeof(hashSlot), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return false;
    madvise(memory, slots * sizeof(hashSlot), MADV_HUGEPAGE); // probes land all over the table
    if (hashTable)
        munmap(hashTable, hashSize * sizeof(hashSlot));

    hashTable = static_cast<hashSlot*>(memory);
    hashSize = slots;
    resetHashTable();
    return true;
}

U64 hashSlotCount() {
    return hashSize;
}

void resetHashTable() {
    assert(hashTable != nullptr);
    hashAge = 0;
    clearSlots(hashTable, hashSize);
    const std::lock_guard lock(rootMutex);
    rootEntry.clear();
}

void advanceHashAge() {
    hashAge = (hashAge + 1) % Ages;
}

std::optional<hashEntry> probeHash(U64 key) {
    assert(hashTable != nullptr);
    if (const keyedEntry root = rootEntry.read(); root.answers(key))
        return root.entry;
    if (const keyedEntry first = slotOf(key).read(); first.answers(key))
        return first.entry;
    if (const keyedEntry second = slotOf(key + 1).read(); second.answers(key))
        return second.entry;
    return std::nullopt;
}

move legalHashMove(const board& pos) {
    const auto entry = probeHash(pos.HashKey);
    return entry && !is_not_ok_move(pos, entry->bestMove()) ? entry->bestMove() : NoMove;
}

void storeHash(U64 key, move m, int alpha, int beta, int score, int depth, int ply) {
    assert(hashTable != nullptr);
    assert(alpha < beta);
    const hashEntry entry = makeEntry(m, alpha, beta, score, depth, ply);
    if (hashSlot* slot = slotToReplace(key, entry))
        slot->write(key, entry);
}

void storeRootHash(U64 key, move m, int alpha, int beta, int score, int depth) {
    storeHash(key, m, alpha, beta, score, depth, 0);

    const hashEntry entry = makeEntry(m, alpha, beta, score, depth, 0);
    const std::lock_guard lock(rootMutex);
    const keyedEntry old = rootEntry.read();
    const bool addsNothing = old.key == key && entry.bound() == LowerBound &&
                             old.entry.depth == depth && score < old.entry.score;
    if (!addsNothing)
        rootEntry.write(key, entry);
}
