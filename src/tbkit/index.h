// Where a position stands in its table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int TbKinds = 5;       // pawn, knight, bishop, rook, queen
constexpr int tbIdTreeBound = 3; // the most pieces of one kind and colour that a table can have
constexpr int TbMaxMen = 5;      // with more, the index would not fit 32 bits

// The counts of a table's first side, then those of its second.
using tbMaterial = std::array<int, 2 * TbKinds>;

// One side's squares, a1 being 0: tbIdTreeBound slots for each kind, then the king.
using tbSquares = std::array<int, 16>;
constexpr int TbKingSlot = 15;

constexpr int TbNoEnPassant = 127;
constexpr uint32_t TbNoIndex = UINT32_MAX; // beyond the end of every table

int menOf(const tbMaterial& material);
tbMaterial swapSides(tbMaterial material);
std::string nameOf(const tbMaterial& material); // such as "kqkr"
uint32_t entryCount(const tbMaterial& material);

// The first side plays up the board; `invert` turns the board over to make it so. Tables do not
// hold positions with an en-passant square: those get TbNoIndex.
uint32_t indexOf(const tbMaterial& material, const tbSquares& first, const tbSquares& second,
                 int enPassant, bool invert);
