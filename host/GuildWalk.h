#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

namespace ui::guild {
class BuildItem;
}

// The guild tour, a step every half second by taps: the home from the city's menu, a gold
// donation, the hall's upgrade, a skill learned, a mall purchase, an item stored in the warehouse
// and taken back, a blessing at the altar with its spin, and the guild battle's rankings; each
// window closes back to the home, and each step is logged with a picture.
class GuildWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kStepSeconds = 0.5f;
    // An answer or a spin that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;
    static constexpr const char* kDonatedGold = "3000";

    static GuildWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void step(float dt);
    bool openHome();
    bool donate();
    bool afterDonation();
    bool upgrade();
    bool afterUpgrade();
    bool learnSkill();
    bool afterLearning();
    bool openMall();
    bool buyGoods();
    bool afterPurchase();
    bool storeItem();
    bool takeItemBack();
    bool afterTaking();
    bool bless();
    bool afterSpin();
    bool openStory();
    bool leaveGuild();
    // The home's facility row of that building, pressed; false while the home is not back.
    bool goToFacility(std::uint32_t building);
    void onBought(std::uint8_t result);
    void picture(const char* name);
    void finish(const char* outcome);

    std::string screenshots_;
    Done done_;
    int next_ = 0;
    int pictures_ = 0;
    float waited_ = 0;
    std::uint8_t guildLevel_ = 0;
    std::uint64_t storedItem_ = 0;
    int bought_ = -1;
    shared::AutoObserver observer_;
};
