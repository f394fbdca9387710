/*
 * Passes both calls straight to the static overrides in TextMetric, so this class holds no state
 * itself.
 */
#include "testing/TestText.h"

#include "engine/TextMetric.h"

namespace engine::testing {

void TestText::setSize(const std::string& text, float width, float height, const std::string& font, float size) {
    TextMetric::setSizeOverride(text, width, height, font, size);
}

void TestText::clearSizes() { TextMetric::clearSizeOverrides(); }

}  // namespace engine::testing
