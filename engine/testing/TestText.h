#pragma once

#include <string>

namespace engine::testing {

// Measured sizes for exact texts, replacing the fixed metric for labels showing them.
class TestText {
public:
    static void setSize(const std::string& text, float width, float height, const std::string& font = "",
                        float size = 0);
    static void clearSizes();
};

}  // namespace engine::testing
