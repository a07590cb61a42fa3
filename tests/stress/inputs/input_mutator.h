#pragma once
// Damaged inputs made from good ones, for the tests that feed the module's readers what a broken disk,
// a half-written file or a hostile archive would hold. Everything comes from one 64-bit seed through a
// generator of our own, so a case is the same on every compiler and library.

#include <cstdint>
#include <string>
#include <vector>

namespace stress_inputs {

// A small, fast generator (splitmix64) whose sequence depends on nothing but the seed.
class CSeededRandom {
  public:
    explicit CSeededRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    // Uniform in [0, bound); 0 when the bound is 0.
    size_t Below(size_t bound);
    bool OneIn(size_t chances) { return Below(chances) == 0; }

  private:
    uint64_t m_state;
};

// Applies one to a few damages to a good input: bit flips, truncation, duplicated or removed ranges,
// splices from other good inputs, numbers made huge or negative, separators and quotes in the wrong
// places, absurd repeats and bytes of the wrong encoding. The result is never larger than kMaxBytes.
class CInputMutator {
  public:
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    explicit CInputMutator(uint64_t seed) : m_random(seed) {}

    // donors: other good inputs of the same kind, spliced in; may be empty.
    std::string Mutate(const std::string& good, const std::vector<std::string>& donors);
    CSeededRandom& Random() { return m_random; }

  private:
    void FlipBits(std::string& bytes);
    void Truncate(std::string& bytes);
    void DuplicateRange(std::string& bytes);
    void RemoveRange(std::string& bytes);
    void Splice(std::string& bytes, const std::vector<std::string>& donors);
    void ReplaceNumber(std::string& bytes);
    void InsertToken(std::string& bytes);
    void RepeatAbsurdly(std::string& bytes);
    void WrongEncoding(std::string& bytes);

    size_t Position(const std::string& bytes) { return m_random.Below(bytes.size() + 1); }

    CSeededRandom m_random;
};

}  // namespace stress_inputs
