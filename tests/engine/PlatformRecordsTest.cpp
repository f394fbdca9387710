/*
 * Runs the engine's platform facilities and checks what they leave in their records: sound calls,
 * message boxes and log lines. A test makes calls through the engine's own interface, then reads
 * the matching record from engine::testing or engine::logcapture. These records are shared by the
 * whole process, so the tests clear them or rely on a fixture, and threads are joined before a
 * record is read. The last test leaves state behind in one facility after another and checks that
 * EngineFixture::reset removes it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <functional>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/DrawLog.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/MenuItemFont.h"
#include "engine/MessageBox.h"
#include "engine/MissLog.h"
#include "engine/Settings.h"
#include "engine/TextMetric.h"
#include "engine/TextureCache.h"
#include "testing/AudioRecord.h"
#include "testing/EngineFixture.h"
#include "testing/HttpTesting.h"
#include "testing/JavaHandlers.h"
#include "testing/MessageBoxRecord.h"
#include "testing/ResourceHooks.h"
#include "testing/SettingsRecord.h"
#include "testing/TestClock.h"
#include "testing/TestText.h"

using engine::Audio;
using engine::testing::AudioRecord;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Audio is a single shared object, so the record is reset before the test, to drop what others
    // left, and again after it, to pass nothing on.
    void SetUp() override { AudioRecord::reset(); }
    void TearDown() override { AudioRecord::reset(); }
    Audio* audio() { return Audio::getInstance(); }
};

TEST_F(AudioTest, MusicPlaysUntilPausedOrReplaced) {
    EXPECT_FALSE(audio()->isMusicPlaying());
    audio()->resumeMusic();  // nothing was started
    EXPECT_FALSE(audio()->isMusicPlaying());
    audio()->playMusic("sound/login.mp3", true);
    audio()->setMusicVolume(0);
    EXPECT_TRUE(audio()->isMusicPlaying());  // volume 0 still counts as playing
    audio()->pauseMusic();
    EXPECT_FALSE(audio()->isMusicPlaying());
    audio()->resumeMusic();
    EXPECT_TRUE(audio()->isMusicPlaying());
    // Starting a second track needs no stop or pause first; the current file simply changes.
    audio()->playMusic("sound/city.mp3", false);
    EXPECT_EQ(audio()->currentMusic(), "sound/city.mp3");

    // callsOf picks out one operation, so the pause, resume and volume calls made in between do
    // not count towards the two starts.
    const auto starts = AudioRecord::callsOf("playMusic");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].file, "sound/login.mp3");
    EXPECT_TRUE(starts[0].loop);
    EXPECT_FALSE(starts[1].loop);

    // Changes the playing state from the record's side, with no pause call going through Audio,
    // and isMusicPlaying must follow it.
    AudioRecord::setMusicPlaying(false);
    EXPECT_FALSE(audio()->isMusicPlaying());
}

TEST_F(AudioTest, EffectsAreRecordedWithTheVolumeOfTheirMoment) {
    audio()->preloadEffect("sound/btn_click.mp3");
    audio()->preloadMusic("sound/login.mp3");
    const unsigned first = audio()->playEffect("sound/btn_click.mp3");
    audio()->setEffectsVolume(0);
    // Played at volume 0, the effect still gets an id of its own and a record.
    const unsigned second = audio()->playEffect("sound/btn_close.mp3", true);
    audio()->setEffectsVolume(3);  // clamped
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1);
    EXPECT_NE(first, second);

    const auto effects = AudioRecord::callsOf("playEffect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].file, "sound/btn_click.mp3");
    // The first effect was played before any volume change, so its 1 is the volume after a reset;
    // the later 0 must not reach back into this entry.
    EXPECT_FLOAT_EQ(effects[0].volume, 1);
    EXPECT_EQ(effects[1].file, "sound/btn_close.mp3");
    EXPECT_TRUE(effects[1].loop);
    EXPECT_FLOAT_EQ(effects[1].volume, 0);
    // calls() keeps the operations together in the order they were made, so the two preloads come
    // before the effects.
    EXPECT_EQ(AudioRecord::calls()[0].operation, "preloadEffect");
    EXPECT_EQ(AudioRecord::calls()[1].operation, "preloadMusic");
}

TEST_F(AudioTest, AfterEndCallsAreRecordedAndChangeNothing) {
    audio()->playMusic("a.mp3", true);
    audio()->end();
    audio()->playMusic("b.mp3", true);
    audio()->setMusicVolume(0.5f);
    // 0 is the id for an effect that was not started.
    EXPECT_EQ(audio()->playEffect("c.mp3"), 0u);
    EXPECT_FALSE(audio()->isMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "a.mp3");
    // The 0.5 given after end is recorded but not applied, so the volume is still 1.
    EXPECT_FLOAT_EQ(audio()->getMusicVolume(), 1);
    // Five entries: playMusic, end, playMusic, setMusicVolume and playEffect. The questions asked
    // in between, such as isMusicPlaying, add none.
    EXPECT_EQ(AudioRecord::calls().size(), 5u);
}

TEST(MessageBoxTest, RecordedWithTheFrameFromAnyThread) {
    {
        engine::testing::EngineFixture engine;
        engine::showMessageBox("before any frame", "Info");
        engine::testing::TestClock::runFrames(3);
        engine::showMessageBox("parse server list fail", "Error");
        // Joining at once fixes the order, so this box is surely the third one and its log line
        // the last.
        std::thread([] { engine::showMessageBox("bad vsn file from server", "Error"); }).join();
        const auto lines = engine::logcapture::lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("bad vsn file from server"), std::string::npos);
    }
    // Read after the fixture's scope has closed: the boxes must outlive the fixture that was there
    // when they were shown.
    const auto shown = engine::testing::MessageBoxRecord::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].frame, 0u);
    EXPECT_EQ(shown[1].text, "parse server list fail");
    EXPECT_EQ(shown[1].title, "Error");
    // The frame number is the count of frames run so far: 0 before the first, 3 after
    // runFrames(3), and the same 3 for the box from the other thread.
    EXPECT_EQ(shown[1].frame, 3u);
    EXPECT_EQ(shown[2].frame, 3u);
    // No fixture is left at this point to empty the record, so the test does it itself.
    engine::testing::MessageBoxRecord::clear();
}

TEST(LogTest, OneLinePerCallFromAnyThreadAndAssertionsContinue) {
    engine::logcapture::clear();
    engine::log("dropped newline %d\n", 7);
    // The failed condition is logged and the test runs on; a condition that holds adds no line.
    ENGINE_ASSERT(1 + 1 == 3, "wrong item tpl type");
    ENGINE_ASSERT(true, "not logged");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) engine::log("thread %d line %d", t, i);
        });
    for (auto& thread : threads) thread.join();
    const auto lines = engine::logcapture::lines();
    // 1 plain line + 1 failed assertion + 4 threads x 50 lines = 202. A lost or split line would
    // change the count.
    ASSERT_EQ(lines.size(), 202u);
    // Only the lines logged before the threads started have a fixed place; those of the threads
    // may be mixed in any order.
    EXPECT_EQ(lines[0], "dropped newline 7");
    const auto asserts = engine::logcapture::assertionLines();
    ASSERT_EQ(asserts.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // the tag.
    EXPECT_EQ(asserts[0].rfind("[assert] ", 0), 0u);
    EXPECT_NE(asserts[0].find(": wrong item tpl type"), std::string::npos);
    engine::logcapture::clear();
}

// What the logging wrote to an echo stream of that kind.
std::string echoed(bool terminal, const std::function<void()>& logging) {
    FILE* stream = std::tmpfile();
    // This text equals none of the expected ones, so the comparison fails and shows the reason.
    if (stream == nullptr) return "(no temporary file)";
    engine::setLogEcho(stream, terminal);
    logging();
    // The echo is taken off the stream before it is closed, or later log lines would go to a
    // closed file.
    engine::setLogEcho(nullptr, false);
    // Going back to the start is also what C requires between writing to a stream and reading from
    // it.
    std::rewind(stream);
    char text[256] = {};
    // Reads at most 255 bytes; a longer echo would be cut, so the logged texts must stay short.
    const size_t length = std::fread(text, 1, sizeof text - 1, stream);
    std::fclose(stream);
    return std::string(text, length);
}

// Each case leaves state behind in one facility; a fixture reset must find it fresh.
TEST(LogTest, ProgressLinesUpdateInPlaceOnlyOnATerminal) {
    struct Case {
        bool terminal;
        const char* echoed;
    };
    // On a terminal a progress line begins with a carriage return and ends with the code that
    // erases the rest of the line, so the next one overwrites it. The ordinary line "next" first
    // needs a line break, or it would land on the progress text. Elsewhere each text is a line of
    // its own.
    const Case cases[] = {
        {true, "\rtables 1/3\033[K\rtables 3/3\033[K\nnext\n"},
        {false, "tables 1/3\ntables 3/3\nnext\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        engine::logcapture::clear();
        EXPECT_EQ(echoed(c.terminal,
                         [] {
                             engine::logProgress("tables %d/%d", 1, 3);
                             engine::logProgress("tables %d/%d", 3, 3);
                             engine::log("next");
                         }),
                  c.echoed);
        // The capture holds the bare texts in both cases, without control characters.
        EXPECT_EQ(engine::logcapture::lines(), (std::vector<std::string>{"tables 1/3", "tables 3/3", "next"}));
    }
}

TEST(LogTest, WithoutCaptureLinesAreOnlyEchoed) {
    engine::testing::EngineFixture engine;
    engine::logcapture::setEnabled(false);
    EXPECT_EQ(echoed(false,
                     [] {
                         engine::log("echoed");
                         // The values given here show the layout: file:line, function, then the
                         // message, after the tag.
                         engine::assertion(false, "kept nowhere", "here.cpp", "f", 1);
                     }),
              "echoed\n[assert] here.cpp:1 f: kept nowhere\n");
    EXPECT_TRUE(engine::logcapture::lines().empty());
    EXPECT_TRUE(engine::logcapture::assertionLines().empty());
    // The switch is shared by the process; left off, later tests would find no lines.
    engine::logcapture::setEnabled(true);
}

TEST(EngineFixtureTest, ResetLeavesNoStateOfAnEarlierTest) {
    // dirty leaves something behind in the facility; fresh tells, after the reset, whether it is
    // gone.
    struct Case {
        const char* facility;
        std::function<void()> dirty;
        std::function<bool()> fresh;
    };
    const std::vector<Case> cases = {
        {"audio", [] { Audio::getInstance()->playMusic("sound/login.mp3", true); },
         [] { return AudioRecord::calls().empty() && !Audio::getInstance()->isMusicPlaying(); }},
        {"settings", [] { engine::testing::SettingsRecord::preset("kx.def_area", "3"); },
         [] { return !engine::testing::SettingsRecord::value("kx.def_area"); }},
        {"files",
         [] {
             // Two separate settings, and the check wants both empty again.
             engine::Files::getInstance()->setSearchPaths({"image"});
             engine::Files::getInstance()->setResourceRoot("/tmp");
         },
         [] { return engine::Files::getInstance()->getSearchPaths().empty() &&
                     engine::Files::getInstance()->getResourceRoot().empty(); }},
        {"textures", [] {
             // The lookup puts the registered image into the cache. The check therefore asks for
             // two things: an empty cache, and no texture for the name, which shows that the
             // registration went too.
             engine::testing::registerImage("a.png", 2, 2);
             engine::TextureCache::getInstance()->textureFor("a.png");
         },
         [] { return engine::TextureCache::getInstance()->contents().empty() &&
                     !engine::TextureCache::getInstance()->textureFor("a.png"); }},
        {"misses", [] { engine::TextureCache::getInstance()->textureFor("none.png"); },
         [] { return engine::MissLog::misses().empty(); }},
        {"http", [] { engine::testing::respondHttp("/x", 200, "body"); },
         [] { return engine::HttpClient::instanceIfExists() == nullptr; }},
        {"java", [] { engine::JavaBridge::callStaticVoid("com/orvik/kx/Device", "none", "()V"); },
         [] { return engine::testing::javaCalls().empty(); }},
        {"message boxes", [] { engine::showMessageBox("text", "title"); },
         [] { return engine::testing::MessageBoxRecord::shown().empty(); }},
        {"text sizes", [] { engine::testing::TestText::setSize("wide", 1000, 30); },
         [] { return engine::TextMetric::measure("wide", "HelveticaNeue", 30, engine::Size()).width == 60; }},
        {"log capture", [] { engine::logcapture::setEnabled(false); },
         [] {
             // Getting exactly this one line back proves both that capturing is on again and that
             // older lines were dropped.
             engine::log("kept");
             return engine::logcapture::lines() == std::vector<std::string>{"kept"};
         }},
        {"draw log", [] { engine::DrawLog::setCapturing(true); },
         [] { return !engine::DrawLog::isCapturing(); }},
        {"menu font", [] { engine::MenuItemFont::setFontSize(18); },
         [] { return engine::MenuItemFont::fontSize() == engine::MenuItemFont::kDefaultFontSize; }},
        {"clock", [] { engine::testing::TestClock::runFrames(5); },
         [] { return engine::testing::TestClock::frameCount() == 0; }},
    };
    engine::testing::EngineFixture engine;
    for (const Case& c : cases) {
        c.dirty();
        // Called between cases while the fixture lives on, so what a fresh check itself leaves
        // behind, such as the line "kept", is cleared in the next round.
        engine::testing::EngineFixture::reset();
        EXPECT_TRUE(c.fresh()) << c.facility;
    }
}

}  // namespace
