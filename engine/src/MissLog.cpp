/*
 * Keeps each failed lookup, as a kind and a name, in order of arrival, while logging each distinct
 * pair once. The state has no lock, so calls from several threads need one outside.
 */
#include "engine/MissLog.h"

#include <set>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

struct State {
    std::vector<MissLog::Miss> misses;
    std::set<std::pair<std::string, std::string>> logged;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void MissLog::record(const std::string& kind, const std::string& name) {
    State& s = state();
    s.misses.push_back({kind, name});
    // Ten misses of one pair give ten records but a single log line.
    if (s.logged.insert({kind, name}).second) log("%s not found: %s", kind.c_str(), name.c_str());
}

// A live reference: later calls to record or clear change what it shows.
const std::vector<MissLog::Miss>& MissLog::misses() { return state().misses; }

std::vector<MissLog::Miss> MissLog::distinct() {
    std::vector<Miss> result;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& miss : state().misses) {
        if (seen.insert({miss.kind, miss.name}).second) result.push_back(miss);
    }
    return result;
}

bool MissLog::contains(const std::string& kind, const std::string& name) {
    for (const auto& miss : state().misses) {
        if (miss.kind == kind && miss.name == name) return true;
    }
    return false;
}

void MissLog::clear() {
    state().misses.clear();
    // Forgetting the pairs lets the same miss be logged again.
    state().logged.clear();
}

}  // namespace engine
