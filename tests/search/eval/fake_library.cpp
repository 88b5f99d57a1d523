// A stand-in for the bitbase library that prints what it is called with.
#include <cstdio>

extern "C" void load_egbb_5men(char* directory, int cacheBytes, int options) {
    printf("load %s %d %d\n", directory, cacheBytes, options);
}

#ifdef WITH_PROBE
// It only knows the positions with white to move.
extern "C" int probe_egbb_5men(int side, int whiteKing, int blackKing, int piece1, int square1,
                               int piece2, int square2, int piece3, int square3) {
    printf("probe %d %d %d, %d %d, %d %d, %d %d\n", side, whiteKing, blackKing, piece1, square1,
           piece2, square2, piece3, square3);
    return side == 0 ? 4321 : 99999;
}
#endif
