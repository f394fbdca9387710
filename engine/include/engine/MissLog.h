#pragma once

#include <string>
#include <vector>

namespace engine {

// Lookups of resources that found nothing. Each miss is logged once per name
// ("<kind> not found: <name>") and every miss is recorded for tests.
class MissLog {
public:
    struct Miss {
        std::string kind;  // "image", "frame", "animation", "file", ...
        std::string name;
    };

    static void record(const std::string& kind, const std::string& name);
    static const std::vector<Miss>& misses();
    // Each missed kind and name once, in the order first missed.
    static std::vector<Miss> distinct();
    static bool contains(const std::string& kind, const std::string& name);
    static void clear();
};

}  // namespace engine
