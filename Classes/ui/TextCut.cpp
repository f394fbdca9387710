#include "ui/TextCut.h"

namespace ui {

namespace {

// Bytes of the sequence a lead byte starts; stray continuation and invalid bytes count as one.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t TextCut::nextBoundary(const std::string& text, size_t at) {
    const size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) return at + 1;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return at + 1;
    }
    return at + length;
}

std::string TextCut::head(const std::string& text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[end]));
        if (end + length > text.size() || end + length > maxBytes) break;
        end += length;
    }
    return text.substr(0, end);
}

}  // namespace ui
