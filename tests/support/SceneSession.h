#pragma once

#include "support/ServiceFixture.h"

namespace engine {
class Scene;
}

namespace support {

// A live session under a running scene with the common UI, any other image a placeholder: for
// the scenes and the monitor. The popup queue, the asset loader and the banner go with it.
class SceneSessionTest : public ServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene = nullptr;
};

}  // namespace support
