#include "playback/page/fixed_text.h"

namespace {

bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

}  // namespace

bool CopyFixedText(char* field, std::size_t size, const char* text) {
    if (size == 0) {
        return false;
    }
    std::size_t length = 0;
    const char* source = text != nullptr ? text : "";
    while (source[length] != '\0') {
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(source[length])) && source[length + 1] != '\0' ? 2 : 1;
        if (length + width > size - 1) {
            field[length] = '\0';
            return false;
        }
        for (std::size_t i = 0; i < width; ++i) {
            field[length + i] = source[length + i];
        }
        length += width;
    }
    field[length] = '\0';
    return true;
}
