#pragma once
// An 8-bit string in the client's code page 936. Searching, replacing, splitting and case changes walk
// the text character by character, so the second byte of a double-byte character is never taken for a
// backslash, a separator or a letter. Positions and lengths are in bytes.

#include <cstdarg>
#include <string>

#include "platform/window/export.h"
#include "platform/window/win32.h"

#if defined(__MINGW_PRINTF_FORMAT)
#define KZ_PRINTF_FORMAT(format_index, first_argument) \
    __attribute__((format(__MINGW_PRINTF_FORMAT, format_index, first_argument)))
#else
#define KZ_PRINTF_FORMAT(format_index, first_argument) \
    __attribute__((format(printf, format_index, first_argument)))
#endif

class KZ_WINDOW_API CString {
  public:
    CString() = default;
    CString(const char* text);  // NOLINT: converts implicitly, as callers pass literals everywhere
    CString(const char* text, int length);
    explicit CString(char ch, int repeat = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    const char* GetString() const { return text_.c_str(); }
    operator LPCSTR() const { return text_.c_str(); }  // NOLINT: the framework's implicit conversion

    // Out of range reads give '\0'; out of range writes are ignored.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Searches return a byte position or -1; a start inside a double-byte character begins at the next one.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    // Splits at any character of `delimiters`, skipping empty fields. Returns the next field and moves
    // `start` past it; after the last field returns "" and sets `start` to -1.
    CString Tokenize(const char* delimiters, int& start) const;

    // Case changes touch ASCII letters only.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Return the number of replacements or removals.
    int Replace(char old_ch, char new_ch);
    int Replace(const char* old_text, const char* new_text);
    int Remove(char ch);

    // Return the new length.
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);

    // The result is never cut: the text is measured first, then written.
    void Format(const char* format, ...) KZ_PRINTF_FORMAT(2, 3);
    void AppendFormat(const char* format, ...) KZ_PRINTF_FORMAT(2, 3);
    void FormatV(const char* format, va_list arguments);
    void AppendFormatV(const char* format, va_list arguments);

    // Writable storage of at least `min_length` bytes plus the terminating zero. ReleaseBuffer(-1) takes
    // the length up to the first zero; a larger length than the buffer is clamped.
    char* GetBuffer(int min_length = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int new_length = -1);

  private:
    int CharLength(int index) const;
    int AlignToCharacter(int index) const;
    bool CharIsInSet(int index, const char* set) const;
    int CountLeading(const char* set) const;
    int EndWithoutTrailing(const char* set) const;

    std::string text_;
};

KZ_WINDOW_API CString operator+(const CString& left, const CString& right);
KZ_WINDOW_API CString operator+(const CString& left, const char* right);
KZ_WINDOW_API CString operator+(const char* left, const CString& right);
KZ_WINDOW_API CString operator+(const CString& left, char right);
KZ_WINDOW_API CString operator+(char left, const CString& right);

inline bool operator==(const CString& left, const CString& right) {
    return left.Compare(right) == 0;
}
inline bool operator==(const CString& left, const char* right) {
    return left.Compare(right) == 0;
}
inline bool operator!=(const CString& left, const CString& right) {
    return left.Compare(right) != 0;
}
inline bool operator!=(const CString& left, const char* right) {
    return left.Compare(right) != 0;
}
inline bool operator<(const CString& left, const CString& right) {
    return left.Compare(right) < 0;
}
inline bool operator<(const CString& left, const char* right) {
    return left.Compare(right) < 0;
}
inline bool operator>(const CString& left, const CString& right) {
    return left.Compare(right) > 0;
}
inline bool operator>(const CString& left, const char* right) {
    return left.Compare(right) > 0;
}
inline bool operator<=(const CString& left, const CString& right) {
    return left.Compare(right) <= 0;
}
inline bool operator>=(const CString& left, const CString& right) {
    return left.Compare(right) >= 0;
}
inline bool operator==(const char* left, const CString& right) {
    return right.Compare(left) == 0;
}
inline bool operator!=(const char* left, const CString& right) {
    return right.Compare(left) != 0;
}
inline bool operator<(const char* left, const CString& right) {
    return right.Compare(left) > 0;
}
