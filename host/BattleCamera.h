#pragma once

#include <string>

#include "engine/Object.h"

// The demo's pictures of a battle: watches the running battle scene and leaves folder/battle-N-
// moment.png at its entry, with a spell in flight, during an ultimate's darkening, as a new wave
// comes and on the victory poses, each once.
class BattleCamera : public engine::Object {
public:
    static constexpr float kLookInterval = 0.05f;

    static BattleCamera* create(const std::string& folder);
    ~BattleCamera() override;

private:
    enum Moment { Entry, SpellInFlight, Darkening, NewWave, Victory, Moments };

    void look(float dt);
    void take(Moment moment);

    std::string folder_;
    bool taken_[Moments] = {};
    float battleTime_ = 0;
    float stoppedTime_ = -1;
    unsigned wave_ = 1;
    float waveTime_ = -1;
};
