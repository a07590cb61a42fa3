#include "frame/model/dvr_string.h"

#include <cstdlib>
#include <cstring>
#include <new>

// The block holds its two counts, then the characters and their NUL.
struct CDVRString::Block {
    int length;
    int capacity;
    char* Characters() { return reinterpret_cast<char*>(this + 1); }
};

namespace {
// A kept block may be at most this much larger than three times the text it holds.
constexpr unsigned kKeptBlockSlack = 24;
constexpr std::size_t kBlockHeaderBytes = 8;
constexpr std::size_t kBlockRoundingBytes = 15;
}  // namespace

CDVRString::Block* CDVRString::SharedEmptyBlock() {
    static struct {
        Block block{0, 0};
        char text[1] = {0};
    } empty;
    return &empty.block;
}

CDVRString::Block* CDVRString::AllocateBlock(int length) {
    // The two counts, the characters and the NUL, rounded down to whole 32-bit words: never less than
    // the header, the text and the NUL need.
    static_assert(sizeof(Block) == kBlockHeaderBytes);
    const std::size_t bytes = (static_cast<std::size_t>(length) + kBlockRoundingBytes) & ~std::size_t{3};
    auto* block = static_cast<Block*>(std::malloc(bytes));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    block->length = length;
    block->capacity = length;
    block->Characters()[length] = '\0';
    return block;
}

void CDVRString::FreeBlock(Block* block) {
    if (block != nullptr && block->capacity != 0) {
        std::free(block);
    }
}

CDVRString::CDVRString() : m_block(SharedEmptyBlock()) {}

CDVRString::CDVRString(const char* text) : CDVRString() {
    Assign(text);
}

CDVRString::~CDVRString() {
    Release();
}

void CDVRString::Assign(const char* text) {
    Assign(text, text == nullptr ? 0 : static_cast<int>(std::strlen(text)));
}

void CDVRString::Assign(const char* text, int length) {
    if (length < 0 || (length > 0 && text == nullptr)) {
        length = 0;
    }
    const auto wanted = static_cast<unsigned>(length);
    const auto capacity = static_cast<unsigned>(m_block->capacity);
    if (wanted <= capacity && capacity <= 3 * wanted + kKeptBlockSlack) {
        std::memmove(m_block->Characters(), text, wanted);
        m_block->length = length;
        m_block->Characters()[length] = '\0';
        return;
    }
    Block* replacement = length == 0 ? SharedEmptyBlock() : AllocateBlock(length);
    if (length > 0) {
        std::memcpy(replacement->Characters(), text, wanted);
    }
    Block* old = m_block;
    m_block = replacement;
    FreeBlock(old);
}

void CDVRString::Release() {
    FreeBlock(m_block);
    m_block = SharedEmptyBlock();
}

const char* CDVRString::GetText() const {
    return m_block->Characters();
}

int CDVRString::GetLength() const {
    return m_block->length;
}

int CDVRString::GetCapacity() const {
    return m_block->capacity;
}
