// Commands are tables of words and handlers, which the command loop searches in this order.
#pragma once

#include "frontend/input.h"

#include <span>

struct commandLine {
    explicit commandLine(std::string_view text)
        : text(text), arguments(text), word(arguments.word()) {}

    std::string_view text; // the whole line with its newline, as error messages quote it
    scanner arguments;     // what follows the word
    std::string_view word;
};

struct command {
    std::string_view word;
    void (*run)(commandLine& line);
};

// These change the game. They run under gameMutex, and decideNextStep follows.
extern const std::span<const command> gameCommands;

// The rest of the xboard protocol. They run under gameMutex.
extern const std::span<const command> protocolCommands;

// For a developer. Some take long, so they take gameMutex only for what needs it.
extern const std::span<const command> consoleCommands;

// The next line of standard input with one newline at its end, or nothing when the input is over.
std::optional<std::string> readCommandLine();

// The command's next argument. Without one, the error is printed.
std::optional<int64_t> requireNumber(commandLine& line);

void reportMissingParameter(const commandLine& line);
