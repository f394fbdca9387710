/*
 * Declares the panel that shows what one caged slave, picked by uid, has gathered, and that lets
 * the master collect it or let the slave go. Collecting after a question takes two steps:
 * askCollect gets the question with its collect type, and the answer comes back to
 * onCollectConfirmed as a tip box state alone. The hour, price and estimate arithmetic sits in
 * static functions, so it can be used without a panel.
 */
#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
class Label;
}  // namespace engine

namespace entities {
struct CageItem;
}

namespace ui {
class Button;
}

namespace ui::slave {

// A master's experience tab for one caged slave: the servitude countdown, the gathered
// experience and the three ways to collect it (take, work, clean), and the release.
class ExpPanle : public engine::Node {
public:
    using RequestHandler = shared::function<void(unsigned char)>;
    static constexpr std::uint32_t kWorkPrice = 10;

    static ExpPanle* create(unsigned int uid);
    // Whole hours of a servitude, a started hour counted whole.
    static std::uint32_t servitudeHours(std::uint32_t seconds);
    // Takes seconds, as servitudeHours does, so the caller must not convert to hours first.
    static std::uint32_t cleanCost(std::uint32_t seconds);
    // Gathered experience plus level x 8 a minute of the elapsed minutes.
    static std::uint64_t estimate(const entities::CageItem& cage, std::uint64_t minutes);

    using engine::Node::init;
    bool initWithInfo(unsigned int uid);
    // Replaces whatever handler was set before; the argument is taken by value and moved into the
    // field.
    void setClickHandler(RequestHandler handler) { requestHandler = std::move(handler); }
    void onEnter() override;
    void onExit() override;

    void onRefresh();
    void updateCountdown(float dt);
    void onMenuClick(engine::Object* sender);
    void onSlaveCollectExp(std::uint8_t result, std::uint32_t amount);
    void onSlaveRelease(std::uint8_t result);

    std::uint8_t getLastCollect() const { return lastCollect; }
    engine::CharMapLabel* getCountdown() const { return countdown; }
    engine::Label* getExperienceLabel() const { return experienceLabel; }
    engine::Label* getCleanCostLabel() const { return cleanCostLabel; }
    Button* getTakeButton() const { return takeButton; }
    Button* getWorkButton() const { return workButton; }
    Button* getCleanButton() const { return cleanButton; }
    Button* getReleaseButton() const { return releaseButton; }

private:
    void initWithPanle();
    void buildCollectButtons(float top);
    engine::Label* captionWithValue(const char* caption, float x, float y, const std::string& value);
    void startCountdown();
    void showExperience(const std::string& text, bool capped);
    // The result is signed, so it can also express a value below zero.
    std::int64_t dailyRoom() const;
    // A reference is needed here, so the cage entry must exist before the call; work and clean
    // take a pointer and can be handed null.
    void take(const entities::CageItem& cage);
    void work(const entities::CageItem* cage);
    void clean(const entities::CageItem* cage);
    void askCollect(const std::string& question, entities::SlaveExpCollectType type);
    void collect(entities::SlaveExpCollectType type);
    void onCollectConfirmed(TipBoxState state);
    void onReleaseConfirmed(TipBoxState state);
    void request(unsigned char code);

    unsigned int uid = 0;
    std::uint8_t lastCollect = 0;
    // One slot, so it can hold the type of a single open question at a time.
    entities::SlaveExpCollectType pendingCollect{};
    // The node pointers start out null, so the getters above return null on a panel that has not
    // been built yet.
    engine::CharMapLabel* countdown = nullptr;
    engine::Label* experienceLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* guildLabel = nullptr;
    engine::Label* cleanCostLabel = nullptr;
    Button* takeButton = nullptr;
    Button* workButton = nullptr;
    Button* cleanButton = nullptr;
    Button* releaseButton = nullptr;
    Button* avatarButton = nullptr;
    RequestHandler requestHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
