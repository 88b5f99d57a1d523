// Reading the opening positions of the games in a PGN file.
#pragma once

#include "board/board.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// A position that a game reached, and how that game ended for the side that moved into it.
struct bookPosition {
    U64 key;
    bool isWin;
    bool isDraw;
};

// A game counts from its first move until its end, the ply limit, or its first comment, variation
// or illegal move. Games without a Result tag, and games with a FEN tag, do not count at all.
class bookPosGen {
public:
    bookPosGen(FILE* file, U32 maxPly) : pgnFile(file), bookMaxPly(maxPly) {}

    // Nothing at the end of the file.
    std::optional<bookPosition> getPGNBookPosition();

private:
    enum class outcome { WhiteWon, BlackWon, Drawn };

    // What the tags read since the last movetext say about the game to come.
    struct tagSection {
        std::optional<outcome> result;
        bool hasFen = false;
    };

    bool nextLine();
    void readTag();
    void readMovetextLine();
    std::string_view nextToken();
    std::optional<bookPosition> readToken(std::string_view token);
    std::optional<bookPosition> readMove(std::string_view token);

    FILE* const pgnFile;
    const U32 bookMaxPly;

    std::string pgnLine;
    std::string_view unread; // the rest of that line
    bool afterBlankLine = false;
    tagSection tags;

    std::optional<outcome> pgnState; // of the game being read; nothing between games
    board pgnBoard = startPosition;
    U32 pgnPly = 0;
    U32 pgnGameCount = 0;
};
