/*
 * Turns a good input into a damaged one in a way that the seed alone decides. Mutate() copies the
 * input and runs one to four damages over the copy, each working on what the one before it left.
 * The kind, place, length and replacement all come from one generator, so adding, dropping or
 * reordering a single draw changes the cases that existing seeds stand for. The damages edit the
 * string in place and have to cope with an empty one, since truncation can leave nothing. The size
 * is cut back after each damage, so growth cannot pile up.
 */
#include "tests/stress/inputs/input_mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace stress_inputs {
namespace {

// splitmix64's constants.
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;
constexpr uint64_t kMixFirst = 0xBF58476D1CE4E5B9ULL;
constexpr uint64_t kMixSecond = 0x94D049BB133111EBULL;

constexpr size_t kMostDamages = 4;
constexpr size_t kLongestRange = 64;
// With ranges of at most 64 / 4 = 16 bytes, a repeat adds no more than 65536 bytes.
constexpr size_t kMostRepeats = 4096;
constexpr int kBitsPerByte = 8;

// Numbers that sit on or beyond the edges readers tend to forget.
constexpr std::array<std::string_view, 24> kEdgeNumbers = {"-1",
                                                           "0",
                                                           "-0",
                                                           "2147483647",
                                                           "-2147483648",
                                                           "2147483648",
                                                           "4294967295",
                                                           "4294967296",
                                                           "-9223372036854775809",
                                                           "99999999999999999999999999",
                                                           "1e308",
                                                           "-1e308",
                                                           "1e400",
                                                           "nan",
                                                           "inf",
                                                           "-inf",
                                                           "4.9e-324",
                                                           "0x7FFFFFFF",
                                                           "65536",
                                                           "86400",
                                                           "86399",
                                                           "9999-99-99 99:99:99",
                                                           "1899-12-30 00:00:00",
                                                           "24:60:60"};

// Bytes that mean something to one reader or another: separators, quotes, line ends, brackets,
// path parts, a NUL, format directives.
constexpr std::array<std::string_view, 22> kTokens = {",",
                                                      ";",
                                                      "\"",
                                                      "\"\"",
                                                      "\r\n",
                                                      "\n",
                                                      "\r",
                                                      std::string_view("\0", 1),
                                                      "[",
                                                      "]",
                                                      "=",
                                                      "{",
                                                      "}",
                                                      ":",
                                                      "..",
                                                      "\\",
                                                      "/",
                                                      "%s%n%d",
                                                      "..\\..\\",
                                                      "C:\\",
                                                      "\\\\server\\share\\",
                                                      "\x1A"};

// Byte runs that are not text of the code page: lone lead bytes, byte order marks, UTF-8 of far
// characters, overlong and surrogate forms.
constexpr std::array<std::string_view, 8> kWrongEncodings = {
    "\xFF\xFE", "\xEF\xBB\xBF", "\x81", "\xFE\xFF", "\xF0\x9F\x98\x80", "\xC0\xAF", "\xED\xA0\x80", "\xA1"};

// Compares directly because std::isdigit is undefined for negative values, which bytes from 0x80
// up are where char is signed.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// The state only steps by the constant and wraps at 64 bits; the mixing works on a copy. Writing
// the mixed value back would give a different sequence.
uint64_t CSeededRandom::Next() {
    m_state += kGoldenGamma;
    uint64_t mixed = m_state;
    // The shifts bring high bits down and the products carry low bits up. Below() takes a
    // remainder, which for a bound such as 8 looks at the lowest three bits alone, so those must
    // be well mixed.
    mixed = (mixed ^ (mixed >> 30)) * kMixFirst;
    mixed = (mixed ^ (mixed >> 27)) * kMixSecond;
    return mixed ^ (mixed >> 31);
}

size_t CSeededRandom::Below(size_t bound) {
    // A zero bound would divide by zero; it returns early and uses up no draw.
    return bound == 0 ? 0 : static_cast<size_t>(Next() % bound);
}

// The result can equal the good input, for instance when a truncation draws the full length, so
// callers cannot count on a difference.
std::string CInputMutator::Mutate(const std::string& good, const std::vector<std::string>& donors) {
    std::string bytes = good;
    const size_t damages = 1 + m_random.Below(kMostDamages);
    for (size_t i = 0; i < damages; ++i) {
        // The draw gives 0 to 8, and 8 falls to the default. A new kind needs a larger bound as
        // well as its own case.
        switch (m_random.Below(9)) {
            case 0:
                FlipBits(bytes);
                break;
            case 1:
                Truncate(bytes);
                break;
            case 2:
                DuplicateRange(bytes);
                break;
            case 3:
                RemoveRange(bytes);
                break;
            case 4:
                Splice(bytes, donors);
                break;
            case 5:
                ReplaceNumber(bytes);
                break;
            case 6:
                InsertToken(bytes);
                break;
            case 7:
                RepeatAbsurdly(bytes);
                break;
            default:
                WrongEncoding(bytes);
                break;
        }
        // Widening can more than double a text, so one already at the limit would otherwise reach
        // the next damage at over 2 MiB.
        if (bytes.size() > kMaxBytes) {
            bytes.resize(kMaxBytes);
        }
    }
    return bytes;
}

void CInputMutator::FlipBits(std::string& bytes) {
    // Below(0) gives 0, and index 0 of an empty string is its terminator, which must not be
    // overwritten.
    if (bytes.empty()) {
        return;
    }
    const size_t flips = 1 + m_random.Below(8);
    for (size_t i = 0; i < flips; ++i) {
        char& byte = bytes[m_random.Below(bytes.size())];
        // Flips a single bit: 'A' (0x41) with bit 5 becomes 'a' (0x61). Places may repeat, so a
        // second flip can undo the first.
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1u << m_random.Below(kBitsPerByte)));
    }
}

void CInputMutator::Truncate(std::string& bytes) {
    // The added 1 lets the full length be drawn too, so the new length runs from 0 to the old one.
    bytes.resize(m_random.Below(bytes.size() + 1));
}

void CInputMutator::DuplicateRange(std::string& bytes) {
    const size_t start = Position(bytes);
    // The start may be the very end, which leaves a length of 0. With 10 bytes, start 8 and a
    // drawn length of 5, the range is cut to 2.
    const size_t length = std::min(bytes.size() - start, 1 + m_random.Below(kLongestRange));
    const std::string range = bytes.substr(start, length);
    bytes.insert(Position(bytes), range);
}

void CInputMutator::RemoveRange(std::string& bytes) {
    const size_t start = Position(bytes);
    // No clipping is needed: erase stops at the end of the string, and a start equal to the size
    // removes nothing.
    bytes.erase(start, 1 + m_random.Below(kLongestRange));
}

void CInputMutator::Splice(std::string& bytes, const std::vector<std::string>& donors) {
    if (donors.empty()) {
        DuplicateRange(bytes);
        return;
    }
    const std::string& donor = donors[m_random.Below(donors.size())];
    const size_t from = m_random.Below(donor.size() + 1);
    // For a donor of 10 bytes and a start of 7, the piece is 0 to 3 bytes long.
    const std::string piece = donor.substr(from, m_random.Below(donor.size() - from + 1));
    // Either the donor's tail replaces ours from a point, or a piece of it goes in between.
    if (m_random.OneIn(2)) {
        bytes = bytes.substr(0, Position(bytes)) + piece;
    } else {
        bytes.insert(Position(bytes), piece);
    }
}

void CInputMutator::ReplaceNumber(std::string& bytes) {
    const std::string_view number = kEdgeNumbers[m_random.Below(kEdgeNumbers.size())];
    // The run of digits at or after a random place, or a new one there when none follows.
    size_t start = Position(bytes);
    // The start can fall inside a number, and a sign is not part of the run: putting -1 in place
    // of the 20 in "-20" gives "--1".
    while (start < bytes.size() && !IsDigit(bytes[start])) {
        ++start;
    }
    size_t end = start;
    while (end < bytes.size() && (IsDigit(bytes[end]) || bytes[end] == '.')) {
        ++end;
    }
    // No digit follows the drawn place, though some may precede it. The run becomes empty at a new
    // place, so the replace below is a plain insertion.
    if (start == bytes.size()) {
        start = end = Position(bytes);
    }
    bytes.replace(start, end - start, number);
}

void CInputMutator::InsertToken(std::string& bytes) {
    const std::string_view token = kTokens[m_random.Below(kTokens.size())];
    // The view carries its length, so the NUL token goes in as a real byte.
    bytes.insert(Position(bytes), token);
}

void CInputMutator::RepeatAbsurdly(std::string& bytes) {
    const size_t start = Position(bytes);
    const size_t length = std::min(bytes.size() - start, 1 + m_random.Below(kLongestRange / 4));
    std::string range = bytes.substr(start, length);
    if (range.empty()) {
        range = "A";
    }
    const size_t repeats = std::min(kMostRepeats, kMaxBytes / range.size());
    std::string run;
    run.reserve(range.size() * repeats);
    for (size_t i = 0; i < repeats; ++i) {
        run += range;
    }
    // Goes in right before the range it was copied from, so a 3-byte range then stands 4097 times
    // in a row.
    bytes.insert(start, run);
}

void CInputMutator::WrongEncoding(std::string& bytes) {
    if (m_random.OneIn(8)) {
        // The whole text widened to UTF-16, as an editor might save it.
        std::string wide = "\xFF\xFE";
        // "A=" becomes FF FE 41 00 3D 00. That is true UTF-16 for ASCII only; each byte of a
        // longer character is widened by itself.
        for (char c : bytes) {
            wide += c;
            wide += '\0';
        }
        bytes = wide;
        return;
    }
    const std::string_view run = kWrongEncodings[m_random.Below(kWrongEncodings.size())];
    // The place is counted in bytes, so the run can also land inside a multi-byte character and
    // split it.
    bytes.insert(Position(bytes), run);
}

}  // namespace stress_inputs
