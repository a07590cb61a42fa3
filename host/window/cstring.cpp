/*
 * A byte string over std::string that understands two-byte characters of code page 936. Indexes,
 * counts and lengths are in bytes, but searching, trimming, case changes and replacing walk from
 * the start one character at a time through CharLength, so the second byte of a character is not
 * mistaken for an ASCII one. Null text counts as empty throughout, and positions outside the
 * string are clamped or answered with a neutral result. Raw access goes through GetBuffer,
 * followed by ReleaseBuffer to set the length again.
 */
#include "platform/window/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Code page 936: a lead byte in this range starts a two-byte character.
constexpr unsigned char kFirstLeadByte = 0x81;
// 0x80 and 0xFF lie outside the range and count as single bytes.
constexpr unsigned char kLastLeadByte = 0xFE;

// The cast matters where char is signed: 0x81 would otherwise be -127 and fall below the range.
bool IsLeadByte(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= kFirstLeadByte && byte <= kLastLeadByte;
}

// Changes ASCII letters only and does not depend on the locale, unlike toupper.
char AsciiUpper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

char AsciiLower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

// The whitespace that the argument-less trims remove; all of it is single-byte.
constexpr const char* kWhitespace = " \t\n\v\f\r";

}  // namespace

// std::string must not be built from a null pointer, hence OrEmpty.
CString::CString(const char* text) : text_(OrEmpty(text)) {}

// Copies exactly `length` bytes, zero bytes included, so `text` must have that many; it need not
// be terminated.
CString::CString(const char* text, int length) {
    if (text && length > 0) {
        text_.assign(text, static_cast<size_t>(length));
    }
}

CString::CString(char ch, int repeat) {
    if (repeat > 0) {
        text_.assign(static_cast<size_t>(repeat), ch);
    }
}

CString& CString::operator=(const char* text) {
    text_ = OrEmpty(text);
    return *this;
}

CString& CString::operator=(char ch) {
    text_.assign(1, ch);
    return *this;
}

// Returns one byte, which may be half of a two-byte character.
char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) {
        return '\0';
    }
    return text_[static_cast<size_t>(index)];
}

CString& CString::operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
}

CString& CString::operator+=(const char* text) {
    text_ += OrEmpty(text);
    return *this;
}

CString& CString::operator+=(char ch) {
    text_ += ch;
    return *this;
}

// Stops at the first zero byte. Bytes compare as unsigned, so two-byte characters sort after
// ASCII.
int CString::Compare(const char* text) const {
    return std::strcmp(text_.c_str(), OrEmpty(text));
}

// Folds copies to lower case, which also settles the order of the signs between the two alphabets:
// '_' (0x5F) sorts before 'B', which is compared as 'b' (0x62).
int CString::CompareNoCase(const char* text) const {
    CString left(*this);
    CString right(text);
    return left.MakeLower().Compare(right.MakeLower());
}

// Bytes of the character that starts at `index`; a lead byte at the very end stands alone.
int CString::CharLength(int index) const {
    // `index` must lie inside the string and at the start of a character. Given a second byte that
    // is itself in the lead range, this would pair it with the byte after it.
    return (IsLeadByte(text_[static_cast<size_t>(index)]) && index + 1 < GetLength()) ? 2 : 1;
}

// Moves an index inside a character forward to the next one. For the bytes D6 D0 41, index 1 gives
// 2, and index 10 stops at the length, 3. It has to walk from 0 because a byte alone does not tell
// whether it is a first or a second one.
int CString::AlignToCharacter(int index) const {
    int position = 0;
    while (position < index && position < GetLength()) {
        position += CharLength(position);
    }
    return position;
}

// Walks `set` by characters too, and compares lengths before bytes, so a single-byte character
// does not match half of a two-byte one in the set.
bool CString::CharIsInSet(int index, const char* set) const {
    const int length = CharLength(index);
    const char* candidate = OrEmpty(set);
    const int set_length = static_cast<int>(std::strlen(candidate));
    for (int at = 0; at < set_length;) {
        const int candidate_length = (IsLeadByte(candidate[at]) && at + 1 < set_length) ? 2 : 1;
        if (candidate_length == length &&
            std::memcmp(candidate + at, text_.data() + index, static_cast<size_t>(length)) == 0) {
            return true;
        }
        at += candidate_length;
    }
    return false;
}

int CString::Find(char ch, int start) const {
    for (int at = AlignToCharacter(std::max(start, 0)); at < GetLength(); at += CharLength(at)) {
        // The length test skips second bytes, which can equal ASCII signs: 0x5C, the backslash, is
        // a valid one.
        if (CharLength(at) == 1 && text_[static_cast<size_t>(at)] == ch) {
            return at;
        }
    }
    return -1;
}

int CString::Find(const char* sub, int start) const {
    const std::string_view needle(OrEmpty(sub));
    const std::string_view haystack(text_);
    int at = AlignToCharacter(std::max(start, 0));
    if (needle.empty()) {
        // Empty text is found at the aligned start, even at the very end of the string, but not
        // beyond it.
        return start <= GetLength() ? at : -1;
    }
    for (; at < GetLength(); at += CharLength(at)) {
        // Compares at character starts only, so a match cannot begin in the middle of a two-byte
        // character.
        if (haystack.substr(static_cast<size_t>(at)).starts_with(needle)) {
            return at;
        }
    }
    return -1;
}

// Scans forward and remembers the last hit, since walking back from the end could not tell second
// bytes from first ones.
int CString::ReverseFind(char ch) const {
    int found = -1;
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (CharLength(at) == 1 && text_[static_cast<size_t>(at)] == ch) {
            found = at;
        }
    }
    return found;
}

int CString::FindOneOf(const char* set) const {
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (CharIsInSet(at, set)) {
            return at;
        }
    }
    return -1;
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

// `first` is clamped before it limits `count`: on 8 bytes, Mid(5, 10) gives the last 3 and Mid(20,
// 1) gives nothing. The cut is made at bytes, so callers pass positions that are character
// boundaries.
CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(text_.data() + first, count);
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    // Clamped here and not just in Mid, because the start is computed from it: Right(20) on 8
    // bytes must start at 0, not at -12.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::CountLeading(const char* set) const {
    int at = 0;
    while (at < GetLength() && CharIsInSet(at, set)) {
        at += CharLength(at);
    }
    return at;
}

// The length left after removing every trailing character that is in `set`.
int CString::EndWithoutTrailing(const char* set) const {
    // Moves forward past each character that stays, so a run of `set` in the middle is kept: "a b
    // " trimmed of spaces gives 3.
    int end = 0;
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (!CharIsInSet(at, set)) {
            end = at + CharLength(at);
        }
    }
    return end;
}

CString CString::SpanIncluding(const char* set) const {
    return Left(CountLeading(set));
}

CString CString::SpanExcluding(const char* set) const {
    const int stop = FindOneOf(set);
    return stop < 0 ? *this : Left(stop);
}

// `start` is both input and output: begin with 0, pass it back unchanged, and stop once it is -1.
// For "a,,b" split at ",", the calls return "a" (start 2), "b" (start 4), then an empty string
// with start -1.
CString CString::Tokenize(const char* delimiters, int& start) const {
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    int first = AlignToCharacter(start);
    // Skips a whole run of delimiters, so no empty token comes out between two of them.
    while (first < GetLength() && CharIsInSet(first, delimiters)) {
        first += CharLength(first);
    }
    if (first >= GetLength()) {
        start = -1;
        return CString();
    }
    int end = first;
    while (end < GetLength() && !CharIsInSet(end, delimiters)) {
        end += CharLength(end);
    }
    // Steps over the one delimiter that ended the token. A token that reaches the end leaves
    // `start` at the length, and the next call reports the end.
    start = end < GetLength() ? end + CharLength(end) : end;
    return Mid(first, end - first);
}

CString& CString::MakeUpper() {
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        // Second bytes can have the values of ASCII letters; changing one would turn the character
        // into another.
        if (CharLength(at) == 1) {
            text_[static_cast<size_t>(at)] = AsciiUpper(text_[static_cast<size_t>(at)]);
        }
    }
    return *this;
}

CString& CString::MakeLower() {
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (CharLength(at) == 1) {
            text_[static_cast<size_t>(at)] = AsciiLower(text_[static_cast<size_t>(at)]);
        }
    }
    return *this;
}

CString& CString::MakeReverse() {
    std::string reversed;
    reversed.reserve(text_.size());
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        // Puts each whole character in front, keeping its bytes in order: D6 D0 41 becomes 41 D6
        // D0.
        reversed.insert(0, text_, static_cast<size_t>(at), static_cast<size_t>(CharLength(at)));
    }
    text_ = std::move(reversed);
    return *this;
}

int CString::Replace(char old_ch, char new_ch) {
    int replaced = 0;
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (CharLength(at) == 1 && text_[static_cast<size_t>(at)] == old_ch) {
            text_[static_cast<size_t>(at)] = new_ch;
            ++replaced;
        }
    }
    return replaced;
}

// Builds the result apart from the source, so inserted text is not searched again: replacing "a"
// with "aa" in "aba" gives "aabaa" and returns 2.
int CString::Replace(const char* old_text, const char* new_text) {
    const std::string_view needle(OrEmpty(old_text));
    // Empty text would match at every position without moving `at` on.
    if (needle.empty()) {
        return 0;
    }
    const std::string_view replacement(OrEmpty(new_text));
    std::string result;
    int replaced = 0;
    for (int at = 0; at < GetLength();) {
        if (std::string_view(text_).substr(static_cast<size_t>(at)).starts_with(needle)) {
            result += replacement;
            at += static_cast<int>(needle.size());
            ++replaced;
        } else {
            result.append(text_, static_cast<size_t>(at), static_cast<size_t>(CharLength(at)));
            at += CharLength(at);
        }
    }
    text_ = std::move(result);
    return replaced;
}

int CString::Remove(char ch) {
    std::string result;
    int removed = 0;
    for (int at = 0; at < GetLength(); at += CharLength(at)) {
        if (CharLength(at) == 1 && text_[static_cast<size_t>(at)] == ch) {
            ++removed;
        } else {
            result.append(text_, static_cast<size_t>(at), static_cast<size_t>(CharLength(at)));
        }
    }
    text_ = std::move(result);
    return removed;
}

// A zero `ch` makes an empty text, so nothing is inserted.
int CString::Insert(int index, char ch) {
    const char text[] = {ch, '\0'};
    return Insert(index, text);
}

int CString::Insert(int index, const char* text) {
    // An index past the end appends, and a negative one inserts at the front.
    index = std::clamp(index, 0, GetLength());
    text_.insert(static_cast<size_t>(index), OrEmpty(text));
    return GetLength();
}

int CString::Delete(int index, int count) {
    index = std::max(index, 0);
    // std::string::erase throws for an index past the end, but limits a count that is too large by
    // itself.
    if (index < GetLength() && count > 0) {
        text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

CString& CString::Trim() {
    // Trimming the right end first leaves fewer bytes for TrimLeft to move.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch) {
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const char* set) {
    return TrimRight(set).TrimLeft(set);
}

CString& CString::TrimLeft() {
    return TrimLeft(kWhitespace);
}

CString& CString::TrimLeft(char ch) {
    const char set[] = {ch, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* set) {
    text_.erase(0, static_cast<size_t>(CountLeading(set)));
    return *this;
}

CString& CString::TrimRight() {
    return TrimRight(kWhitespace);
}

CString& CString::TrimRight(char ch) {
    const char set[] = {ch, '\0'};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* set) {
    text_.resize(static_cast<size_t>(EndWithoutTrailing(set)));
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::AppendFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    AppendFormatV(format, arguments);
    va_end(arguments);
}

// Empties the string before the arguments are read, so none of them may point into this string's
// own text.
void CString::FormatV(const char* format, va_list arguments) {
    text_.clear();
    AppendFormatV(format, arguments);
}

void CString::AppendFormatV(const char* format, va_list arguments) {
    if (!format) {
        return;
    }
    // The arguments are gone through twice, once to measure and once to write, and a va_list
    // cannot be reused after the first pass.
    va_list measuring;
    va_copy(measuring, arguments);
    const int needed = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    // A formatting error or an empty result leaves the existing text as it was.
    if (needed <= 0) {
        return;
    }
    const size_t old_length = text_.size();
    // One extra byte takes the terminator that vsnprintf writes, and the last resize drops it.
    // Appending "123" to "ab" grows the string to 6 bytes, writes from offset 2 and ends at length
    // 5.
    text_.resize(old_length + static_cast<size_t>(needed) + 1);
    std::vsnprintf(text_.data() + old_length, static_cast<size_t>(needed) + 1, format, arguments);
    text_.resize(old_length + static_cast<size_t>(needed));
}

// Grows the string with zero bytes but does not shrink it, so the length is provisional until
// ReleaseBuffer. The pointer holds only until the string is next changed.
char* CString::GetBuffer(int min_length) {
    if (min_length > GetLength()) {
        text_.resize(static_cast<size_t>(min_length));
    }
    return text_.data();
}

char* CString::GetBufferSetLength(int length) {
    text_.resize(static_cast<size_t>(std::max(length, 0)));
    return text_.data();
}

void CString::ReleaseBuffer(int new_length) {
    if (new_length < 0) {
        // A negative length means that the caller wrote terminated text, which is measured up to
        // its first zero byte.
        new_length = static_cast<int>(std::strlen(text_.c_str()));
    }
    // Limited to the current length, so the call can shorten the string but not extend it past
    // what GetBuffer provided.
    text_.resize(static_cast<size_t>(std::min(new_length, GetLength())));
}

CString operator+(const CString& left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, const char* right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const char* left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, char right) {
    CString result(left);
    result += right;
    return result;
}

CString operator+(char left, const CString& right) {
    CString result(left);
    result += right;
    return result;
}
