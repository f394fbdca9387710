#include "ui/TipText.h"

#include "engine/Log.h"

namespace ui {

void TipText::show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds) {
    engine::log("toast: %s (size %d, %.1f s, fade %.1f s)", text.c_str(), fontSize, holdSeconds, fadeSeconds);
}

}  // namespace ui
