#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "dal/NatureItem.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The talent tree of the character's profession, built once, with the nature level and points.
class Nature : public ComponentBase {
public:
    Nature();
    ~Nature() override;
    bool init() override;

    void natureSpellUpgrade();
    void natureSpellAddPoint(std::uint16_t id);
    // Gives the nature points back.
    void natureSpellRebuild();

    // The item of that group, or null.
    NatureItem* findNatureItem(std::uint32_t groupId) const;
    // Builds the tree: the root, then one item per group of the profession's natures.
    void initWithData();

    shared::Event<void()> natureUpdateEvent;

    bool treeBuilt = false;
    std::uint16_t rootGroup = 1000;
    std::uint16_t rootNature = 1001;
    std::uint16_t natureLevel = 0;
    std::uint16_t naturePoints = 0;
    std::map<std::uint16_t, std::unique_ptr<NatureItem>> items;

private:
    void handleNatureSpellUpdate(client::PacketIn& packet);
    // u16 n and n nature ids; each known one marks the item of its group.
    void markNatures(const std::vector<std::uint16_t>& ids, void (*mark)(NatureItem&, std::uint16_t id, std::uint16_t level));
};

extern Nature* gNature;

}  // namespace dal
