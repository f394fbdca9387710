/*
 * Checks the screen that stages pieces, judges the result and saves it as a picture. The fixture
 * adds panels or windows to the scene that start() returns, faults() lists what is wrong with it,
 * and save() writes the file and reports whether the picture was acceptable. A refused picture is
 * still written.
 */
#include "GalleryScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GallerySession.h"
#include "engine/ColorLayer.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "testing/TempFolder.h"
#include "ui/BaseWindow.h"

namespace {

// A gallery screen over the sample art, writing into a fresh folder.
class GalleryScreenTest : public ::testing::Test {
public:
    // The scene belongs to the screen, so the tests add to it only after start() has returned it.
    GalleryScreenTest() { scene = screen.start(); }
    // A panel of one colour with its lower left corner there.
    void addPanel(float x, float y, float width, float height, engine::Rgba colour = {200, 60, 40, 255}) {
        engine::ColorLayer* panel = engine::ColorLayer::create(colour, width, height);
        panel->setPosition(x, y);
        scene->addChild(panel);
    }
    // A window of the inspire popup's background, centred there.
    void addWindow(float x, float y) {
        auto* window = new ui::BaseWindow();
        ASSERT_TRUE(window->initWithBackground("ui/common/textbox_bg.png", true, 5, 8));
        window->autorelease();
        window->setPosition(x, y);
        scene->addChild(window);
    }
    // Returns null if the picture is missing or cannot be read.
    engine::Image* written(const std::string& name) {
        engine::Image* image = engine::Image::create();
        return image->initWithImageFile(output.path() + name + ".png") ? image : nullptr;
    }

    // The order of the members matters: the session exists before the screen and outlives it, and
    // the folder must exist before its path is handed to the screen.
    GallerySession session;
    engine::testing::TempFolder output;
    GalleryScreen screen{output.path()};
    engine::Scene* scene = nullptr;
};

TEST_F(GalleryScreenTest, APictureIsTheWholeScreenOverTheBackdrop) {
    addPanel(400, 300, 160, 40);
    // The second panel starts at 340, exactly where the first one ends (300 + 40), so touching
    // pieces are no fault.
    addPanel(400, 340, 160, 40, {40, 60, 200, 255});
    EXPECT_TRUE(screen.faults().empty());
    ASSERT_TRUE(screen.save("two_panels"));
    engine::Image* image = written("two_panels");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 960);
    EXPECT_EQ(image->getHeight(), 640);
    // Byte 3 is the alpha of the first pixel, a corner that neither panel covers.
    EXPECT_EQ(image->getData()[3], 255) << "the city's map behind the pieces, nothing transparent";
    EXPECT_FALSE(GalleryScreen::isFlat(*image));
    EXPECT_EQ(screen.getWritten(), 1);
}

TEST_F(GalleryScreenTest, AFlatOrCutPictureIsRefused) {
    const struct {
        const char* name;
        std::function<void(GalleryScreenTest&)> stage;
        const char* fault;
    } cases[] = {
        {"nothing", [](GalleryScreenTest&) {}, "one flat colour"},
        {"a screen of one colour", [](GalleryScreenTest& test) { test.addPanel(0, 0, 960, 640); }, "one flat colour"},
        {"off the left edge", [](GalleryScreenTest& test) { test.addPanel(-60, 300, 160, 40); }, "beyond the screen"},
        {"over the top", [](GalleryScreenTest& test) { test.addPanel(400, 620, 160, 40); }, "beyond the screen"},
        {"a window over the right edge", [](GalleryScreenTest& test) { test.addWindow(800, 320); }, "leaves the screen"},
    };
    // The cases share one screen, and each must raise exactly one fault, so nothing staged by an
    // earlier case may still count. The panel at 620 is 40 high and reaches 660 on a screen of
    // 640.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.stage(*this);
        const std::vector<std::string> faults = screen.faults();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_FALSE(screen.save("refused"));
        EXPECT_TRUE(std::filesystem::exists(output.path() + "refused.png")) << "written to be looked at";
    }
}

}  // namespace
