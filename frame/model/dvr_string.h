#pragma once
#include <cstddef>

// The frame's length-counted text for class, interface and library names. Every empty text shares one
// static block, which is never freed. The text is always NUL-terminated.
class CDVRString {
  public:
    CDVRString();
    explicit CDVRString(const char* text);
    CDVRString(const CDVRString&) = delete;
    CDVRString& operator=(const CDVRString&) = delete;
    ~CDVRString();

    // Copies length bytes of text; text may point into this string's own block.
    void Assign(const char* text, int length);
    void Assign(const char* text);
    void Release();

    const char* GetText() const;
    int GetLength() const;
    int GetCapacity() const;
    operator const char*() const { return GetText(); }

  private:
    struct Block;
    static Block* SharedEmptyBlock();
    static Block* AllocateBlock(int length);
    static void FreeBlock(Block* block);

    Block* m_block;
};
