// The main thread's life: one command for each line of standard input.
#pragma once

// Returns at "quit" or the end of the input, when no other thread is left at work.
void commandLoop();
