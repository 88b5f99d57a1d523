/*
 * Fills the line and distance tables by running the ray and step functions over pairs of squares.
 */
#include "board/geometry.h"

U64 betweenSquares[64][64];
U64 lineThrough[64][64];
uint8_t distanceTable[64][64];

void initLineTables() {
    for (const auto rays : {bishopRays, rookRays})
        for (int a = A1; a <= H8; ++a)
            for (int b : squaresOf(rays(a, 0))) {
                const U64 ends = SetMask(a) | SetMask(b);
                // Each ray stops at the other end, so for a1 and d1 they share just b1 and c1.
                betweenSquares[a][b] = rays(a, ends) & rays(b, ends);
                lineThrough[a][b] = (rays(a, 0) & rays(b, 0)) | ends;
            }
}

void initDistance() {
    for (int a = A1; a <= H8; ++a)
        for (int b = A1; b <= H8; ++b)
            distanceTable[a][b] = kingSteps(a, b);
}
