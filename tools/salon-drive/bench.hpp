#pragma once
// salon-drive's benchmark: the real game, fully built and fully staffed with every queue full, measured as a
// player's machine would feel it. It prints one figure a line, `name value`:
//
//   realtime_factor   simulated seconds per wall second, frames not drawn
//   frame_ms_p99      the 99th percentile of drawn frames (including the frames in which each window first opens)
//   batches           the most draw batches in one frame
//   first_frame_ms    process start to the first drawn frame of a new game
//   main_ready_ms     process start to the floor of a new game, frames run as fast as they go (the loading
//                     count's frames the only wait)
//   rss_mb            resident memory above that of an empty window
//   rss_mb_8h         the same after eight hours of play
//
// The start-up figures come from a fresh process each, this program started again with a hidden option.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "drive.hpp"

namespace Lumen::Drive {

struct BenchOptions {
  // A short run of every part, so that a test keeps the benchmark working; its figures mean little.
  bool quick = false;
  // This program, to start the fresh processes the start-up figures come from.
  std::string self;
};

// Returns the process's exit code: 0 when every figure was measured and the game logged no error.
int runBench(const BenchOptions& bench, const DriveOptions& options, std::ostream& out, std::ostream& err);

// The fresh processes' part: "empty" opens an empty window and prints its resident memory; "boot" starts a new
// game and prints the start-up figures, counted from `startNs` (the monotonic clock when the process was asked for).
int runBenchPhase(const std::string& phase, int64_t startNs, const DriveOptions& options, std::ostream& out,
                  std::ostream& err);

}  // namespace Lumen::Drive
