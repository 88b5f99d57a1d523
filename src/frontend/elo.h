// A match result as an Elo difference with error bars.
#pragma once

struct matchResult {
    double wins, draws, losses;
};

// One line for each confidence level, to the console only.
void printErrorBars(matchResult result);
