// Playing on a chess server: who the opponent is, and what the engine tells the audience.
// All of it is guarded by gameMutex.
#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

// Adaptive talk kibitzes to a computer, and only whispers when playing a person.
enum class talkMode { NoTalk, Adaptive, Whisper, Kibitz };

struct namedTalkMode {
    std::string_view name;
    talkMode mode;
};

constexpr namedTalkMode talkModes[] = {{"kibitz", talkMode::Kibitz},
                                       {"whisper", talkMode::Whisper},
                                       {"adaptive", talkMode::Adaptive},
                                       {"notalk", talkMode::NoTalk}};

extern talkMode icsTalk;
extern std::string icsHost; // "-" when not on a server

// As the interface reported them for this game.
extern bool opponentIsComputer;
extern std::string opponentName;
extern int engineRating, opponentRating;

void forgetOpponent();

// Both say nothing unless the engine is on a server and may talk.
void tellBookMove(const std::string& moveText);
void tellAnalysis(const board& pos);
