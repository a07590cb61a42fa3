#pragma once
// The sample generator's source of variety: a fixed-seed SplitMix64 sequence, so that every run writes
// the same bytes. The standard distributions are not used because their results differ between
// standard libraries.

#include <cstdint>

class CSampleRandom {
  public:
    explicit CSampleRandom(uint64_t seed) : m_state(seed) {}

    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A value in [low, high).
    double Uniform(double low, double high) {
        constexpr double kTwoPow53 = 9007199254740992.0;
        return low + (high - low) * (static_cast<double>(Next() >> 11) / kTwoPow53);
    }
    // A whole number in [low, high].
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
    }
    bool Chance(double probability) { return Uniform(0.0, 1.0) < probability; }

  private:
    uint64_t m_state;
};
