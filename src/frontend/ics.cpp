/*
 * Words what the engine says to the audience on a chess server, and keeps what is known of the
 * opponent. Both telling functions ask mayTalk first and then build on talkLine, which picks the
 * audience by talk mode and kind of opponent. The analysis is drawn from the position's hash entry
 * and the search's counters, so without an entry nothing is said.
 */
#include "frontend/ics.h"

#include "search/hash.h"
#include "search/state.h"
#include "search/thinking.h"
#include "search/timemanager.h"

#include <algorithm>
#include <cinttypes>

talkMode icsTalk = talkMode::Adaptive;
std::string icsHost = "-";
bool opponentIsComputer;
std::string opponentName;
int engineRating, opponentRating;

namespace {

bool mayTalk() {
    return !icsHost.starts_with('-') && icsTalk != talkMode::NoTalk;
}

message talkLine() {
    const bool whisper =
        icsTalk == talkMode::Whisper || (icsTalk == talkMode::Adaptive && !opponentIsComputer);
    return message().addText(whisper ? "tellothers " : "tellall ");
}

} // namespace

void forgetOpponent() {
    opponentIsComputer = false;
    opponentName.clear();
    engineRating = opponentRating = 0;
}

void tellBookMove(const std::string& moveText) {
    if (mayTalk())
        talkLine().add("Bookmove %s \n", moveText.c_str()).print();
}

void tellAnalysis(const board& pos) {
    const auto entry = probeHash(pos.HashKey);
    if (!mayTalk() || !entry)
        return;
    // Read once, so that the count and the rate in the line agree.
    const U64 nodes = nodeCount;
    // At least 1 ms, to keep the division below from dividing by zero. Nodes per millisecond are
    // thousands per second: 50000 nodes in 200 ms give KNPS=250.
    const float elapsedMs = float(std::max<U32>(getTimeMs() - searchStartTime, 1));
    message line = talkLine();
    line.add("Depth=%d Score=%d Time(s)=%.0f Nodes=%" PRIu64 " KNPS=%.0f PV=", entry->depth,
             entry->score, elapsedMs / 1000, nodes, float(nodes) / elapsedMs);
    printPV(line, pos);
    line.add("\n").print();
}
