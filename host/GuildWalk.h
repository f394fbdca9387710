#pragma once

#include <cstdint>

#include "StepWalk.h"
#include "shared/AutoObserver.h"

namespace ui::guild {
class BuildItem;
}

// The guild tour, a step every half second by taps: the home from the city's menu, a gold
// donation, the hall's upgrade, a skill learned, a mall purchase, an item stored in the warehouse
// and taken back, a blessing at the altar with its spin, the members, an application approved, the
// chronicle, the guild list and the founding window, the guild battle's rankings; then the battle
// starts (the demo's server is asked by a log line), its start window's go enters it, and back in
// the city its end notice is confirmed. Each window closes back to the home, and each step is
// logged with a picture.
class GuildWalk : public StepWalk {
public:
    // An answer or a spin that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 40;
    // The demo's script starts the guild battle on this log line.
    static constexpr const char* kBattleRequest = "demo: please start the guild battle";
    static constexpr const char* kDonatedGold = "3000";
    static constexpr const char* kFoundedName = "Larks";

    static GuildWalk* create();
    GuildWalk() : StepWalk("guild", kAnswerSeconds) {}

private:
    // The purchase's answer while none came, and when nothing was bought.
    static constexpr int kAwaitingPurchase = -1;
    static constexpr int kNothingBought = -2;

    Beat takeStep(int index) override;
    const char* walked() const override { return "guild walked"; }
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
    bool showMembers();
    bool approve();
    bool afterApproval();
    bool readChronicle();
    bool openGuildList();
    bool openCreation();
    bool openStory();
    bool enterBattle();
    bool inBattle();
    bool afterBattle();
    bool leaveGuild();
    // The home's facility row of that building, pressed; false while the home is not back.
    bool goToFacility(std::uint32_t building);
    // The facility's window, opened from the home's row when it is not open yet.
    template <class Window>
    Window* facility(std::uint32_t building);
    void onBought(std::uint8_t result);

    std::uint8_t guildLevel_ = 0;
    std::uint64_t storedItem_ = 0;
    std::uint32_t applicant_ = 0;
    int bought_ = kAwaitingPurchase;
    shared::AutoObserver observer_;
};
