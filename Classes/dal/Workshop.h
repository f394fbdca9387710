#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
class ItemInfo;
class ItemTpl;
struct MakeRuleTpl;
}  // namespace entities

namespace dal {

// The workshop: strengthening, making, gem inlay and holes, gem changing and refining. Every
// answer leaves through resultEvent (reply opcode, success); the recipes of the template store are
// sorted into the window's groups and counted against the bag.
class Workshop : public ComponentBase {
public:
    using RuleGroup = std::vector<std::vector<const entities::MakeRuleTpl*>>;
    using CountGroup = std::vector<std::vector<std::uint16_t>>;
    enum Group : std::uint8_t { GROUP_MAKE = 0, GROUP_GEM = 1, GROUP_TOKEN = 2, GROUP_UPGRADE = 3 };

    struct WashAttribute {
        std::uint32_t type = 0;
        std::uint32_t value = 0;
    };
    // The refined attributes last sent for one item.
    struct WashInfo {
        std::uint64_t itemId = 0;
        std::vector<WashAttribute> attributes;
    };

    Workshop();
    ~Workshop() override;
    bool init() override;

    void strength(std::uint64_t equipId, std::uint64_t secondId);
    void inlay(std::uint64_t equipId, std::uint64_t gemId, std::uint8_t hole);
    void openHole(std::uint64_t equipId, std::uint8_t hole);
    void removeInlay(std::uint64_t equipId, std::uint8_t hole);
    void getLoatWashInfo(std::uint64_t equipId);
    // Bit i of the mask keeps attribute i.
    void wash(std::uint64_t equipId, std::uint8_t lockMask);
    void replaceWashInfo(std::uint64_t equipId);
    void product(std::uint32_t recipeId, std::uint16_t count);
    void changeGemstone(std::uint64_t gemId, std::uint32_t target);

    // Sorts the store's recipes into the groups; only the first call does anything.
    void initMakeRuls();
    void calculateCanMake();
    const std::vector<const entities::MakeRuleTpl*>& getMakeItems(std::uint8_t group, std::uint8_t subGroup) const;
    // Sub-group -1: recipes of the group that can be made; index -1: the same in the sub-group;
    // otherwise the count of that recipe.
    std::uint16_t getCanMake(std::uint8_t group, std::int8_t subGroup, std::int8_t index) const;
    // How often the bag's materials allow the recipe, at most 65535.
    std::uint16_t getCanMakeCount(const entities::MakeRuleTpl& recipe) const;
    // The bag items (grids 0-199) the tab works on, highest workshop sort index first.
    std::vector<entities::ItemInfo*> getSortItemsByType(std::uint8_t tab) const;
    void reset() { selectedItems[0] = 0; }

    shared::Event<void(std::uint16_t, bool)> resultEvent;
    std::vector<std::uint64_t> selectedItems = std::vector<std::uint64_t>(4, 0);
    RuleGroup makeRules;
    RuleGroup gemRules;
    RuleGroup tokenRules;
    RuleGroup upgradeRules;
    CountGroup makeCounts;
    CountGroup gemCounts;
    CountGroup tokenCounts;
    CountGroup upgradeCounts;
    bool rulesReady = false;
    std::unique_ptr<WashInfo> washInfo;

private:
    void handleResult(client::PacketIn& packet);
    void handleWashAttribute(client::PacketIn& packet);
    void handleReplace(client::PacketIn& packet);

    void placeRule(const entities::MakeRuleTpl& recipe, const entities::ItemTpl& product);
    // Groups 0 make, 1 gems, 2 tokens, any other value upgrades; for a const or a mutable workshop.
    template <class Self>
    static auto& rulesOf(Self& self, std::uint8_t group) {
        switch (group) {
            case GROUP_MAKE: return self.makeRules;
            case GROUP_GEM: return self.gemRules;
            case GROUP_TOKEN: return self.tokenRules;
            default: return self.upgradeRules;
        }
    }
    template <class Self>
    static auto& countsOf(Self& self, std::uint8_t group) {
        switch (group) {
            case GROUP_MAKE: return self.makeCounts;
            case GROUP_GEM: return self.gemCounts;
            case GROUP_TOKEN: return self.tokenCounts;
            default: return self.upgradeCounts;
        }
    }
};

extern Workshop* gWorkshop;

}  // namespace dal
