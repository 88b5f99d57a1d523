// Positions and moves for the unit tests, from their text.
#pragma once

#include "board/makemove.h"
#include "board/movetext.h"
#include "frontend/fen.h"
#include "frontend/game.h"
#include "frontend/input.h"

#include <gmock/gmock.h>

// No position of a game has as many moves as white has here.
constexpr const char* CrowdedFen = "QQQQQQnk/Q4Qpp/Q5QQ/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w";

inline board fromFen(std::string_view fen) {
    setboard(fen);
    EXPECT_FALSE(isEmpty(gameHistory[0])) << fen;
    return gameHistory[0];
}

inline move moveIn(const board& pos, std::string_view text) {
    const move m = parseMove(pos, text);
    EXPECT_NE(m, NoMove) << text;
    return m;
}

inline board afterMoves(board pos, std::string_view moves) {
    scanner words(moves);
    for (auto word = words.word(); !word.empty(); word = words.word())
        makemove(pos, moveIn(pos, word));
    return pos;
}

inline std::string textOf(const board& pos, const moveList& list) {
    std::string text;
    for (const moveEntry& entry : list)
        text.append(text.empty() ? "" : " ").append(moveToString(pos, entry.move));
    return text;
}

inline std::string outputOf(auto action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
