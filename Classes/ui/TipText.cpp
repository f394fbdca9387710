#include "ui/TipText.h"

#include "engine/Log.h"

namespace ui {

namespace {
std::vector<TipText::Shown>& record() {
    static std::vector<TipText::Shown> shown;
    return shown;
}
}  // namespace

void TipText::show(const std::string& text, int fontSize, float holdSeconds, float fadeSeconds) {
    engine::log("toast: %s (size %d, %.1f s, fade %.1f s)", text.c_str(), fontSize, holdSeconds, fadeSeconds);
    record().push_back({text, fontSize, holdSeconds, fadeSeconds});
}

const std::vector<TipText::Shown>& TipText::shownRecord() { return record(); }

void TipText::clearShownRecord() { record().clear(); }

}  // namespace ui
