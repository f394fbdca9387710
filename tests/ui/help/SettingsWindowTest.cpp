/*
 * Checks the settings window: its two sound switches, their effect on audio and on the stored
 * settings, and its three other buttons. The stored values are read when the window opens, so
 * tests write them first and open it afterwards. Audio calls are recorded and can be reset, which
 * lets a test count those made by a single switch.
 */
#include "ui/help/SettingsWindow.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "testing/AudioRecord.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/CityWindowFixture.h"
#include "ui/bulletin/BulletinWindow.h"

namespace {

using engine::testing::AudioRecord;
using ui::help::SettingsWindow;

class SettingsWindowTest : public support::CityWindowFixture {
protected:
    SettingsWindow* openWindow() {
        SettingsWindow* settings = SettingsWindow::open();
        engine::testing::TestClock::runFrames(1);
        EXPECT_EQ(window(ui::WINDOW_SETTINGS), settings);
        return settings;
    }
    static void toggle(ui::CheckBox* box) {
        // The box has a separate button for each state, and the one for its present state has to
        // be clicked.
        click(box->isChecked() ? box->getCheckedButton() : box->getUncheckedButton());
        engine::testing::TestClock::runFrames(1);
    }
    // Fetched afresh on every use, so it stays valid after the instance is destroyed in the
    // restart test.
    static engine::Settings* store() { return engine::Settings::getInstance(); }
};

TEST_F(SettingsWindowTest, TheBoxesShowTheStoredValues) {
    const bool values[][2] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const auto& stored : values) {
        SCOPED_TRACE(std::to_string(stored[0]) + std::to_string(stored[1]));
        store()->setBool(SettingsWindow::kMusicKey, stored[0]);
        store()->setBool(SettingsWindow::kEffectsKey, stored[1]);
        SettingsWindow* settings = openWindow();
        EXPECT_EQ(settings->getMusicBox()->isChecked(), stored[0]);
        EXPECT_EQ(settings->getEffectsBox()->isChecked(), stored[1]);
        settings->closeWindow(false);
    }
}

TEST_F(SettingsWindowTest, SwitchesSetTheVolumesAndSurviveARestart) {
    store()->setBool(SettingsWindow::kMusicKey, true);
    store()->setBool(SettingsWindow::kEffectsKey, true);
    SettingsWindow* settings = openWindow();
    AudioRecord::reset();
    // Taken as a baseline, because the check is that one switch writes the file once, whatever was
    // written earlier.
    const int flushes = store()->flushCount();
    toggle(settings->getMusicBox());
    EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0.0f);
    EXPECT_EQ(store()->flushCount(), flushes + 1);
    // Switching off must only silence the music; the resume belongs to switching on.
    EXPECT_TRUE(AudioRecord::callsOf("resumeMusic").empty());
    toggle(settings->getMusicBox());
    EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 1.0f);
    EXPECT_EQ(AudioRecord::callsOf("resumeMusic").size(), 1u);
    // Leaves the music off, so that the restart has a value to find that differs from the one set
    // at the start.
    toggle(settings->getMusicBox());

    AudioRecord::reset();
    toggle(settings->getEffectsBox());
    EXPECT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 0.0f);
    // The toggle's own click is played after the effects went silent.
    const auto clicks = AudioRecord::callsOf("playEffect");
    // The effects volume is already 0 when the click sound plays, so the last recorded click
    // carries 0 too.
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back().file, "sound/btn_click.mp3");
    EXPECT_EQ(clicks.back().volume, 0.0f);
    settings->closeWindow(false);

    engine::Settings::destroyInstance();  // a restart reads the stored file
    settings = openWindow();
    EXPECT_FALSE(settings->getMusicBox()->isChecked());
    EXPECT_FALSE(settings->getEffectsBox()->isChecked());
    toggle(settings->getEffectsBox());
    // The record was last reset before the effects went off, so a count of one also shows that
    // neither switching off nor reopening the window resumed them.
    EXPECT_EQ(AudioRecord::callsOf("resumeAllEffects").size(), 1u);
    EXPECT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 1.0f);
}

TEST_F(SettingsWindowTest, TheThreeButtons) {
    SettingsWindow* settings = openWindow();
    click(settings->getBugButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{"Bug reports open soon."});
    click(settings->getUserCenterButton());
    // The earlier read emptied the toasts, so this shows that the user centre button adds none.
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(window(ui::WINDOW_SETTINGS), settings) << "the window stays";
    click(settings->getBulletinButton());
    EXPECT_NE(engine::testing::findByType<ui::bulletin::BulletinWindow>(scene), nullptr);
    EXPECT_EQ(window(ui::WINDOW_SETTINGS), settings);
}

}  // namespace
