// perft N: the number of positions reached in exactly 1..N plies from the start
// position, with the game's own capture scan and flipping. A forced pass is a ply; a
// position where neither side can move is a leaf, counted once however deep we go.
//
//   perft N            prints "depth nodes nodes/s" for each depth 1..N
//   perft --check N    the same, and fails unless the counts match the known ones
#include "Game.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace zellan;

namespace {

// Known Othello perft counts from the usual start position; ours is its mirror image.
constexpr std::uint64_t known[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288, 24571284};

// `g` has its legal squares marked for the side to move.
std::uint64_t Perft(const Game& g, int depth) {
    if (depth == 0) return 1;
    std::uint64_t nodes = 0;
    bool moved = false;
    for (i16 square = 0; square < 64; ++square) {
        if (g.Faces[square] != Face::Legal) continue;
        moved = true;
        Game child = g;
        child.PlaceDisc(square);
        child.PassTurn();
        child.MarkLegalSquares();
        nodes += Perft(child, depth - 1);
    }
    if (moved) return nodes;
    Game passed = g;
    passed.PassTurn();
    const CaptureCounts counts = passed.MarkLegalSquares();
    if (counts.BlackCaptureCount == 0 && counts.WhiteCaptureCount == 0) return 1;
    return Perft(passed, depth - 1);
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: perft [--check] N\n");
        return 2;
    }
    const int depthLimit = std::atoi(argv[argc - 1]);
    Game start;
    start.FillDirections();
    start.LayOutStartPosition();
    start.MarkLegalSquares();
    bool ok = true;
    for (int depth = 1; depth <= depthLimit; ++depth) {
        const auto begin = std::chrono::steady_clock::now();
        const std::uint64_t nodes = Perft(start, depth);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
        std::printf("%d %llu %.0f\n", depth, static_cast<unsigned long long>(nodes),
                    seconds.count() > 0 ? static_cast<double>(nodes) / seconds.count() : 0.0);
        if (check && depth < static_cast<int>(std::size(known)) && nodes != known[depth]) {
            std::printf("depth %d: expected %llu\n", depth, static_cast<unsigned long long>(known[depth]));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
