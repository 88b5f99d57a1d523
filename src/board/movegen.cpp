/*
 * Builds legal moves straight from bitboards, with no pass afterwards to throw out illegal ones.
 * The functions at the end pick a kind of generation and a sink, and generate() picks the side;
 * the generator then finds its king and pinned pieces once, and run() follows one of three paths
 * by kind. Each path passes sets of target squares to the sink, which either writes moves to a
 * list or counts them. Legality comes from three places: pinned pieces stay on the line through
 * their king, king steps avoid attacked squares, and en passant is tested on the board it would
 * leave.
 */
#include "board/movegen.h"

#include "board/attacks.h"

#include <algorithm>

namespace {

constexpr U64 reachFrom(U64 squares, const squareTable& moves) {
    U64 reach = 0;
    for (int square : squaresOf(squares))
        reach |= moves[square];
    return reach;
}

// A piece outside its zone of the king's square cannot attack any square the king could step to.
constexpr squareTable KingZoneB =
    tabulate([](int king) { return Bmoves[king] | reachFrom(Kmoves[king], Bmoves); });
constexpr squareTable KingZoneR =
    tabulate([](int king) { return Rmoves[king] | reachFrom(Kmoves[king], Rmoves); });
constexpr squareTable KingZoneN =
    tabulate([](int king) { return Kmoves[king] | reachFrom(Kmoves[king], Nmoves); });

// For white, by wing: short, then long.
constexpr U64 CastleSafe[2] = {SetMask(F1) | SetMask(G1), SetMask(C1) | SetMask(D1)};
// Long castling also needs b1 empty, for the rook crosses it. The king does not, so b1 may be
// attacked and is absent from CastleSafe.
constexpr U64 CastleEmpty[2] = {CastleSafe[0], CastleSafe[1] | SetMask(B1)};

constexpr U64 PawnStartRank[2] = {Rank2, Rank7};

// The generator hands its moves to a sink, mostly as a set of squares with the rule that turns a
// square into a move. This sink writes them down.
class listWriter {
public:
    explicit listWriter(moveList& list) : first(list.moves), next(first) {}
    unsigned count() const { return next - first; }

    // Does no bounds check. The paths below add castling and pawn moves before officer moves, so
    // these calls never meet a list that officers have filled.
    void add(move m) { next++->move = m; }

    void addEach(U64 squares, auto moveFor) {
        for (int square : squaresOf(squares))
            add(moveFor(square));
    }

    // Pawn moves and evasions are too few to fill a list; any other move must ask for room.
    void addWhatFits(U64 squares, auto moveFor) {
        // A queen in the centre of an open board has 27 moves, 13 as a bishop and 14 as a rook.
        // With at least 27 entries free the squares need no check one by one; beyond that each is
        // checked, and the surplus is dropped.
        constexpr unsigned mostForOnePiece = 27;
        if (next <= first + (MaxMoves - mostForOnePiece)) [[likely]]
            return addEach(squares, moveFor);
        for (int square : squaresOf(squares))
            if (count() < MaxMoves)
                add(moveFor(square));
    }

private:
    moveEntry* first;
    moveEntry* next;
};

// This sink only counts them.
class moveCounter {
public:
    // Capped as the list is, so that countMoves agrees with the length genMoves would give.
    unsigned count() const { return std::min(total, MaxMoves); }
    void add(move) { ++total; }
    // The rule for building a move is never called: the size of the set is enough.
    void addEach(U64 squares, auto) { total += popCount(squares); }
    void addWhatFits(U64 squares, auto) { total += popCount(squares); }

private:
    unsigned total = 0;
};

// Captures lists all four promotions, CapturesAndChecks just the queen's. Neither looks at checks
// against the mover, so both need a position that is not in check.
enum class moveKind { All, Evasions, Captures, CapturesAndChecks };

// Side and kind are template parameters, so the choices between them are settled at compile time.
// An object serves one run over one position, which it holds by reference.
template <int Us, moveKind Kind, class Sink>
class generator {
public:
    generator(const board& pos, Sink sink)
        : pos(pos), sink(sink), king(pos.KingPos[Us]), pinned(pinnedPieces(pos, Us)) {}

    // The checkers matter to evasions alone, which need at least one. The count is returned
    // because the sink here is a copy of the caller's.
    unsigned run(U64 checkers) {
        if constexpr (Kind == moveKind::All)
            allMoves();
        else if constexpr (Kind == moveKind::Evasions)
            evasions(checkers);
        else
            quiescenceMoves();
        return sink.count();
    }

private:
    static constexpr int Them = Us ^ 1;
    static constexpr int Forward = forwardOf(Us);
    static constexpr U64 LastRank = relativeSet(Us, Rank8);

    const board& pos;
    Sink sink;
    const int king;
    const U64 pinned;

    U64 enemies() const { return pos.PiecesSide[Them]; }
    U64 vacant() const { return ~pos.AllPieces; }
    U64 unpinned(int type) const { return piecesOf(pos, Us, type) & ~pinned; }
    // Pieces[type] holds both colours, so this relies on the pinned set containing pieces of Us
    // only.
    U64 pinnedOf(int type) const { return pos.Pieces[type] & pinned; }

    void allMoves() {
        const U64 pawns = unpinned(Pawn), pinnedPawns = pinnedOf(Pawn);
        // A pinned pawn on the king's file is pinned along that file, so it can still advance. One
        // pinned on a rank or diagonal cannot.
        const U64 pinnedOnFile = pinnedPawns & FileA << fileOf(king);
        castling();
        enPassant();
        doubleAdvances(pawns, vacant());
        doubleAdvances(pinnedOnFile, vacant());
        pawnMoves<Forward>(pawns, vacant());
        pawnCaptures(pawns, enemies());
        if (pinnedPawns) {
            pawnMoves<Forward>(pinnedOnFile, vacant());
            pinnedPawnCaptures(pinnedPawns);
        }
        const U64 targets = ~pos.PiecesSide[Us];
        officerMoves(targets, targets, targets);
        kingMoves();
    }

    // A pinned piece can neither take the checker nor block it.
    void evasions(U64 checkers) {
        // King moves are the one answer to a double check, so they come before the early return.
        kingMoves();
        if (moreThanOne(checkers))
            return;
        const int checker = lowestSquare(checkers);
        // With no en-passant square EP is 0, and for black this test then matches a checker on a2.
        // That is harmless, because enPassant() returns at once.
        if (checker == pos.EP - Forward)
            enPassant();
        pawnCaptures(unpinned(Pawn), checkers);
        officersTo(checker);

        // If nothing lies between king and checker this set is empty, and the steps below add no
        // move.
        const U64 blocks = betweenSquares[king][checker];
        doubleAdvances(unpinned(Pawn), blocks);
        pawnMoves<Forward>(unpinned(Pawn), blocks);
        for (int square : squaresOf(blocks))
            officersTo(square);
    }

    void quiescenceMoves() {
        enPassant();
        pawnCaptures(unpinned(Pawn), enemies());
        // Pinned pawns are left out: for one pinned on the file, the king or the pinning piece
        // stands ahead of it, so it cannot advance to the last rank.
        pawnMoves<Forward>(unpinned(Pawn), vacant() & LastRank);
        if (pinnedOf(Pawn))
            pinnedPawnCaptures(pinnedOf(Pawn));
        officerMoves(quiescenceTargets(Knight), quiescenceTargets(Bishop), quiescenceTargets(Rook));
        kingCaptures();
    }

    U64 quiescenceTargets(int type) const {
        // A piece gives check from the squares it would itself attack if it stood on the enemy
        // king's square. Only vacant ones are added, since enemies() already covers the occupied
        // ones.
        if constexpr (Kind == moveKind::CapturesAndChecks)
            return enemies() | (attacksOf(type, pos.KingPos[Them], pos.AllPieces) & vacant());
        return enemies();
    }

    // A right is only ever set while its king and rook are at home.
    void castling() {
        // Castling holds two bits a side, short then long, so black's long right is bit 2 * 1 + 1
        // = 3. The king's own square is not tested here, because a position in check goes to
        // evasions() instead.
        for (int wing : {0, 1})
            if (pos.Castling >> (2 * Us + wing) & 1 &&
                !(pos.AllPieces & relativeSet(Us, CastleEmpty[wing])) &&
                !attackedAmong(relativeSet(Us, CastleSafe[wing]), pos.AllPieces))
                sink.add(wing == 0 ? ShortCastle : LongCastle);
    }

    // The occupancy is a parameter so that kingCaptures() can pass a board without the king.
    U64 attackedAmong(U64 squares, U64 occupied) const {
        U64 attacked = 0;
        for (int square : squaresOf(squares))
            if (enemiesAttacking(pos, Us, square, occupied))
                attacked |= SetMask(square);
        return attacked;
    }

    // Two pawns leave their squares at once, so the pinned set cannot tell what that uncovers.
    void enPassant() {
        if (!pos.EP)
            return;
        const int taken = pos.EP - Forward;
        // The squares an enemy pawn on the en-passant square would attack are those from which an
        // own pawn can capture onto it.
        for (int from : squaresOf(Pcaps[Them][pos.EP] & piecesOf(pos, Us, Pawn))) {
            // For e5xd6 this clears e5 and d5 and sets d6. With the king on a5 and an enemy rook
            // on h5, the rank may now be open, and the move is then refused.
            const U64 occupied = pos.AllPieces ^ SetMask(from) ^ SetMask(taken) ^ SetMask(pos.EP);
            if (!(slidersAttacking(pos, king, occupied) & enemies()))
                sink.add(encodeMove(Pawn, from, pos.EP, Pawn, NoPiece, taken));
        }
    }

    void doubleAdvances(U64 pawns, U64 targets) {
        // The square passed over must be vacant whatever the targets are. When blocking a check,
        // the targets can hold the arrival square alone.
        const U64 passed = shift<Forward>(pawns & PawnStartRank[Us]) & vacant();
        sink.addEach(shift<Forward>(passed) & targets,
                     [](int to) { return encodeMove(Pawn, to - 2 * Forward, to, NoPiece); });
    }

    void pawnCaptures(U64 pawns, U64 targets) {
        pawnMoves<Forward + East>(pawns, targets);
        pawnMoves<Forward + West>(pawns, targets);
    }

    void pinnedPawnCaptures(U64 pawns) {
        pawnMoves<Forward + East>(pawns, enemies() & stepsAlongPin<Forward + East>(pawns));
        pawnMoves<Forward + West>(pawns, enemies() & stepsAlongPin<Forward + West>(pawns));
    }

    template <int Step>
    U64 stepsAlongPin(U64 pawns) const {
        // A step leads each pawn to a different square, so the union cannot lend one pawn a target
        // that belongs to another pawn's pin line.
        U64 targets = 0;
        for (int from : squaresOf(pawns))
            targets |= shift<Step>(SetMask(from)) & lineThrough[king][from];
        return targets;
    }

    // Targets go in ascending order, which puts black's promotions first and white's last.
    template <int Step>
    void pawnMoves(U64 pawns, U64 targets) {
        // Each target has just one possible origin for a given step, so moveTo can find it by
        // subtraction: a white advance to e4, square 28, came from 28 - 8 = 20, e3.
        targets &= shift<Step>(pawns);
        const auto moveTo = [this](int to) {
            return encodeMove(Pawn, to - Step, to, Step == Forward ? NoPiece : pos.Squares[to]);
        };
        if constexpr (Us == White)
            sink.addEach(targets & ~LastRank, moveTo);
        for (int to : squaresOf(targets & LastRank))
            promotions(moveTo(to));
        if constexpr (Us == Black)
            sink.addEach(targets & ~LastRank, moveTo);
    }

    void promotions(move m) {
        // The loop counts down through the piece types, so the queen always comes first. It gives
        // one move for CapturesAndChecks and four otherwise.
        constexpr int weakest = Kind == moveKind::CapturesAndChecks ? Queen : Knight;
        for (int type = Queen; type >= weakest; --type)
            sink.add(withPromotion(m, type));
    }

    void officerMoves(U64 knightTargets, U64 bishopTargets, U64 rookTargets) {
        movesOf<Knight>(knightTargets);
        movesOf<Bishop>(bishopTargets);
        movesOf<Rook>(rookTargets);
        // The union suits the queen in the checking case too, as she gives check from a bishop's
        // squares as well as a rook's.
        movesOf<Queen>(bishopTargets | rookTargets);
    }

    template <int Type>
    void movesOf(U64 targets) {
        for (int from : squaresOf(unpinned(Type)))
            addMoves(Type, from, attacksOf(Type, from, pos.AllPieces) & targets);
        // A pinned knight is skipped, since no knight's jump stays on the line through its king.
        if constexpr (Type != Knight)
            for (int from : squaresOf(pinnedOf(Type)))
                addMoves(Type, from,
                         attacksOf(Type, from, pos.AllPieces) & targets & lineThrough[king][from]);
    }

    void addMoves(int type, int from, U64 targets) {
        sink.addWhatFits(targets,
                         [&](int to) { return encodeMove(type, from, to, pos.Squares[to]); });
    }

    void officersTo(int to) {
        // Works backwards from the target: the squares a slider would reach from there are those
        // it can arrive from. The king is left out because evasions() handles it separately.
        const U64 diagonals = Bmagic(to, pos.AllPieces), straights = Rmagic(to, pos.AllPieces);
        const auto arrivals = [&](int type, U64 origins) {
            sink.addEach(origins & unpinned(type),
                         [&](int from) { return encodeMove(type, from, to, pos.Squares[to]); });
        };
        arrivals(Knight, Nmoves[to]);
        arrivals(Bishop, diagonals);
        arrivals(Rook, straights);
        arrivals(Queen, diagonals | straights);
    }

    // The king is lifted off the board, or it would hide the squares behind it from a slider.
    U64 withoutKing() const { return pos.AllPieces ^ SetMask(king); }

    void kingMoves() {
        const U64 steps = Kmoves[king] & ~pos.PiecesSide[Us];
        if (!steps)
            return;
        U64 attacked = Kmoves[pos.KingPos[Them]] | pawnAttacks(Them, piecesOf(pos, Them, Pawn)) |
                       reachFrom(piecesOf(pos, Them, Knight) & KingZoneN[king], Nmoves);
        // The attack sets include the first piece they meet, so a defended enemy piece counts as
        // attacked and the king may not take it.
        for (int from : squaresOf(enemies() & diagonalSliders(pos) & KingZoneB[king]))
            attacked |= Bmagic(from, withoutKing());
        // With the king on e2 and a rook on e8 with an open file between, the lookup runs through
        // e2 to e1, so stepping back to e1 is refused.
        for (int from : squaresOf(enemies() & straightSliders(pos) & KingZoneR[king]))
            attacked |= Rmagic(from, withoutKing());
        addMoves(King, king, steps & ~attacked);
    }

    void kingCaptures() {
        const U64 victims = Kmoves[king] & enemies();
        // Tests the few victims one by one instead of building the whole map of attacked squares
        // as kingMoves() does.
        addMoves(King, king, victims & ~attackedAmong(victims, withoutKing()));
    }
};

// Flattening lets the whole generator, with its sink, live in registers.
template <moveKind Kind, class Sink>
[[gnu::flatten]] unsigned generate(const board& pos, Sink sink, U64 checkers = 0) {
    return pos.side == White ? generator<White, Kind, Sink>(pos, sink).run(checkers)
                             : generator<Black, Kind, Sink>(pos, sink).run(checkers);
}

template <class Sink>
unsigned generateLegal(const board& pos, Sink sink, U64 checkers) {
    // Must come before a generator is made, which needs a king on the board.
    if (isEmpty(pos))
        return 0;
    return checkers ? generate<moveKind::Evasions>(pos, sink, checkers)
                    : generate<moveKind::All>(pos, sink);
}

} // namespace

void genMoves(const board& pos, moveList& list) {
    genMoves(pos, list, kingAttackers(pos));
}

void genMoves(const board& pos, moveList& list, U64 checkers) {
    list.moveCount = generateLegal(pos, listWriter(list), checkers);
}

void genEvasions(const board& pos, moveList& list, U64 checkers) {
    // Goes straight to evasions, without the tests for an empty board or for no check, so the
    // checkers must not be empty.
    list.moveCount = generate<moveKind::Evasions>(pos, listWriter(list), checkers);
}

void genQMoves(const board& pos, moveList& list) {
    list.moveCount = generate<moveKind::Captures>(pos, listWriter(list));
}

void genQCMoves(const board& pos, moveList& list) {
    list.moveCount = generate<moveKind::CapturesAndChecks>(pos, listWriter(list));
}

unsigned countMoves(const board& pos) {
    return generateLegal(pos, moveCounter(), kingAttackers(pos));
}

bool is_not_ok_move(const board& pos, move m) {
    moveList list;
    genMoves(pos, list);
    // Compares the whole encoded move, so the piece and the captured type must match as well as
    // the squares.
    return std::none_of(list.begin(), list.end(),
                        [m](const moveEntry& entry) { return entry.move == m; });
}
