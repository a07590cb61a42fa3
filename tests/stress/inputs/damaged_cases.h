#pragma once
// Runs a reader over many damaged inputs. Case i of a run has the seed <run seed> + i, so one case is
// replayed alone with KZ_FUZZ_SEED=<its seed> KZ_FUZZ_COUNT=1 and the test's filter. A watchdog ends
// the program, naming the case, when one input holds the reader longer than kHungCaseMs; a crash names
// it too. Each run prints its kind, seed and count.

#include <cstdint>
#include <functional>
#include <string>

#include "tests/stress/inputs/input_mutator.h"

namespace stress_inputs {

// The seed every run starts from unless KZ_FUZZ_SEED gives another.
inline constexpr uint64_t kDefaultRunSeed = 20240506;
// One input may take this long at most, under the slowest sanitizer; a good one takes milliseconds.
inline constexpr uint32_t kSlowCaseMs = 5000;
inline constexpr uint32_t kHungCaseMs = 60000;

// The run's seed and count: KZ_FUZZ_SEED (decimal or 0x-hex) and KZ_FUZZ_COUNT, else the defaults (a
// tenth of the count under the thread sanitizer).
uint64_t RunSeed();
size_t RunCount(size_t defaultCount);

// Calls check(seed, mutator) for every case, the mutator seeded with the case's seed. A case that fails
// an expectation, or takes longer than kSlowCaseMs, fails the test with its seed and ends the run.
void RunDamagedCases(const char* kind, size_t defaultCount,
                     const std::function<void(uint64_t seed, CInputMutator& mutator)>& check);

}  // namespace stress_inputs
