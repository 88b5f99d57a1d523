// The two benchmarks. They run on the main thread, without gameMutex, and leave a new game behind.
#pragma once

// Fixed depths. Its node count is a fingerprint of the whole search and evaluation.
void runDepthBenchmark();

// Five seconds for each position.
void runTimedBenchmark();
