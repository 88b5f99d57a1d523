// What sets the two programs apart, besides their evaluation and their versionText.
// Each links one file that defines all of this.
#pragma once

#include "frontend/options.h"

extern const std::span<const option> editionOptions;
extern const char editionHelp[]; // the end of the help text

// The last step of start-up.
void startEdition();
