// The command line's options and help text.
#pragma once

#include "board/bitboard.h"
#include "frontend/input.h"

#include <span>
#include <string>
#include <string_view>

struct option {
    std::string_view name;
    std::string_view alias;
    bool takesValue;
    bool (*apply)(const std::string& value); // false refuses the value
};

template <std::string& Setting>
bool setText(const std::string& value) {
    Setting = value;
    return true;
}

constexpr U64 DefaultHashBytes = 64 * Megabyte;
constexpr U64 DefaultCacheBytes = 16 * Megabyte;

// For start-up to allocate, once all options are read.
extern U64 hashBytes;
extern U64 egtbCacheSize;

bool isOptionWord(std::string_view word);
bool isHelpWord(std::string_view word);

void printHelp();

// Applies them in order. A bad one is reported and changes nothing.
void readOptions(std::span<const std::string> words);
