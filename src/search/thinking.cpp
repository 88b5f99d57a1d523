/*
 * Prints a line of search output, ending in the principal variation. The search does not hand that
 * variation over: it is replayed from hash moves on a copy of the board, so it stops where the
 * table has no legal move to offer. Text is added in whole pieces, so the length limit cannot cut
 * a move in half.
 */
#include "search/thinking.h"

#include "board/attacks.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movetext.h"
#include "search/gamelink.h"
#include "search/hash.h"
#include "search/repetition.h"
#include "search/score.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <cinttypes>
#include <cstddef>
#include <vector>

std::atomic<bool> postThinking = true;

namespace {

constexpr size_t MaxVariationLength = 255; // in characters

std::string variationText(board pos) {
    std::string text;
    const auto append = [&text](const std::string& piece) {
        const bool fits = text.size() + piece.size() <= MaxVariationLength;
        if (fits)
            text += piece;
        return fits;
    };

    // The keys of the positions left behind, so that hash moves leading round in a circle end the
    // line.
    std::vector<U64> keys;
    while (const move m = legalHashMove(pos)) {
        if (!keys.empty() && !append(" "))
            break;
        // The move is written before it is made, because its notation depends on the position it
        // is played from.
        if (keys.size() == MaxPly || !append(moveToSAN(pos, m)))
            break;
        keys.push_back(pos.HashKey);
        makemove(pos, m);
        // Check shows only once the move is on the board; an attacked king without a legal move is
        // mate.
        if (kingAttackers(pos) && !append(countMoves(pos) == 0 ? "#" : "+"))
            break;
        if (pos.Rule50 >= FiftyMoves || countRepetitions(keys, pos.HashKey) > 0)
            break;
    }
    return text;
}

const char* colorOf(int score, bool bold) {
    if (score > 0)
        return bold ? ansi::BoldGreen : ansi::Green;
    if (score < 0)
        return bold ? ansi::BoldRed : ansi::Red;
    return bold ? ansi::BoldBlue : ansi::Blue;
}

void addExpectedReply(message& line, const board& root) {
    const std::lock_guard lock(gameMutex);
    // If the side to move at the root is in check, the reply gave it, hence the plus sign.
    if (const std::string reply = expectedReplyText(root.HashKey); !reply.empty())
        line.add(kingAttackers(root) ? "(%s+) " : "(%s) ", reply.c_str());
}

} // namespace

void printPV(message& line, const board& pos) {
    line.addText(variationText(pos));
}

void printThinking(const board& root, int depth, int score, bool endsIteration) {
    if (!postThinking)
        return;
    message line;
    if (endsIteration)
        line.color(ansi::Bold);
    line.add("%d ", depth);
    line.color(colorOf(score, endsIteration)).add("%d ", score);
    line.color(endsIteration ? ansi::Bold : ansi::Plain);
    // Milliseconds become hundredths of a second: 1234 ms are shown as 123.
    line.add("%u %" PRIu64 " ", (getTimeMs() - searchStartTime) / 10, U64(nodeCount));
    addExpectedReply(line, root);
    printPV(line, root);
    line.add("\n");
    if (endsIteration)
        line.color(ansi::Plain);
    line.print();
}
