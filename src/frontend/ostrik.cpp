// The base edition, which adds nothing to what both share.
#include "frontend/edition.h"
#include "output/htmllog.h"

const char versionText[] = "Ostrik Apr  1 2013";

const std::span<const option> editionOptions;

const char editionHelp[] = "";

void startEdition() {}
