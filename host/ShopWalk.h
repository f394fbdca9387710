#pragma once

#include <string>

#include "dal/Market.h"
#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"

// The shops walk: buys one goods item in the market through the buy dialog, taps a VIP card and
// confirms its purchase, then spins the VIP lottery once, logging what the server answered and
// taking a picture per step when a folder is given.
class ShopWalk : public engine::Node {
public:
    using Done = shared::function<void(const char*)>;

    static ShopWalk* create();
    // Done is called once with the outcome; the walk runs on the running scene.
    void start(const std::string& screenshots, const Done& done);

private:
    void openMarket(float dt);
    void tapGoods(float dt);
    void confirmBuy(float dt);
    void onBought(dal::Market::RC_buy result);
    void openVip(float dt);
    void tapCard(float dt);
    void confirmCard(float dt);
    void onCard();
    void openLottery(float dt);
    void watchSpin(float dt);
    void picture(const char* name);
    void finish(const char* outcome);

    std::string screenshots_;
    int pictures_ = 0;
    float waited_ = 0;
    Done done_;
    shared::AutoObserver observer_;
};
