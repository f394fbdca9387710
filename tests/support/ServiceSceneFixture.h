#pragma once

#include "support/ServiceFixture.h"
#include "support/UiResources.h"

namespace support {

// A logged-in session (ServiceFixture) with the common UI and a running scene, for window tests.
class ServiceSceneFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        startUiScene();
    }
    void TearDown() override {
        stopUiScene();
        ServiceFixture::TearDown();
    }
};

}  // namespace support
