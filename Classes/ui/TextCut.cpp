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

}  // namespace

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
