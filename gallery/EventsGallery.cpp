/*
 * Fills the event, egg and sign services with sample data, opens their windows and the help
 * windows in turn, and saves the screen after each. Times are set relative to the current clock,
 * so running and coming events stay so whenever the pictures are drawn. Events and egg data are
 * prepared once before drawing, while the sign view sets its own just before opening.
 */
#include "EventsGallery.h"

#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/MagicalEgg.h"
#include "dal/Sign.h"
#include "dal/Subject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "entities/TemplateLoader.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/HelperWindow.h"
#include "ui/help/SettingsWindow.h"
#include "ui/help/TutorialWindow.h"
#include "ui/magicalegg/GoodsWindow.h"
#include "ui/magicalegg/MagicalEggWindow.h"
#include "ui/sign/SignWindow.h"
#include "ui/subject/SubjectListPanel.h"
#include "ui/subject/SubjectNameCell.h"
#include "ui/subject/SubjectWindow.h"

namespace {

using engine::testing::TestClock;

const std::uint32_t kItems[] = {2001, 2002, 2301, 2010200};

entities::DropItem drop(std::size_t index, std::uint32_t count) {
    // The index wraps round the four items, so callers can count past the end: index 4 gives the
    // first item again. The templates must be parsed by then.
    return {entities::gTemplate->findItemTpl(kItems[index % std::size(kItems)]), count};
}

// startIn and endIn are seconds from now and may be negative: -86400 makes an event that began a
// day ago, 3600 one that begins in an hour.
entities::SubjectTpl event(std::uint32_t id, const char* name, std::int64_t startIn, std::int64_t endIn) {
    const std::int64_t now = engine::Clock::nowSeconds();
    entities::SubjectTpl subject;
    subject.id = id;
    subject.name = name;
    subject.heading = "Level 10";
    subject.progressKind = 1;
    subject.startTime = now + startIn;
    subject.endTime = now + endIn;
    return subject;
}

// Two events: the first running with tiers of one, five and no drops and the lowest one taken.
void sampleEvents() {
    entities::SubjectTpl feast = event(1, "Spring feast", -86400, 3 * 86400);
    feast.secondText = "Feast all week";
    feast.tiers = {{10, {drop(0, 1)}}, {20, {}}, {30, {}}};
    // Fills the middle tier with counts 1 to 5; the fifth drop repeats the first item. This must
    // happen before the subjects list is assigned below, which takes a copy of feast.
    for (std::size_t i = 0; i < 5; ++i) feast.tiers[1].drops.push_back(drop(i, static_cast<std::uint32_t>(i + 1)));
    entities::SubjectTpl harvest = event(2, "Harvest", 3600, 7 * 86400);
    harvest.tiers = {{5, {drop(1, 1)}}};
    dal::gSubject->subjects = {feast, harvest};
    // Event 1 stands at 20 with tier 10 taken, so its tiers of 10, 20 and 30 show taken, reached
    // and not yet reached.
    dal::gSubject->progress = {{1, 20, {10}}};
    dal::gCharacter->selfInfo.level = 45;
}

// An egg running for another hour with four featured prizes, a pool of twenty and lucky players.
void sampleEgg() {
    dal::MagicalEgg& egg = *dal::gMagicalEgg;
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    // The first end time passed a minute ago and the second is an hour ahead, which places now
    // between the two.
    egg.endTime1 = now - 60;
    egg.endTime2 = now + 3600;
    for (std::size_t i = 0; i < 4; ++i) egg.eggs.push_back({drop(i, 0).tpl, 0, i < 2});
    // Items repeat every four and counts every five, so the twenty entries hold each pairing of
    // item and count once.
    for (std::size_t i = 0; i < 20; ++i) egg.pool.push_back(drop(i, static_cast<std::uint32_t>(i % 5 + 1)));
    egg.gained = {{drop(0, 0).tpl, 3}, {drop(2, 0).tpl, 1}};
    egg.lucky = {{drop(1, 0).tpl, 2, 0, "Ada"}, {drop(3, 0).tpl, 5, 0, "Bram"}};
}

}  // namespace

EventsGallery::EventsGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

bool EventsGallery::writeAll() {
    if (!entities::TemplateLoader::getInstance()->parse()) return false;
    scene = screen.start();
    dal::FrontServer::getInstance();
    sampleEvents();
    sampleEgg();
    const bool ok = drawEach(*this, {&EventsGallery::events, &EventsGallery::egg, &EventsGallery::signWeek, &EventsGallery::helpers});
    screen.clear();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    engine::log("gallery: %d event pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

bool EventsGallery::events() {
    ui::subject::SubjectWindow::open();
    TestClock::runFrames(1);
    auto* window = engine::testing::findByType<ui::subject::SubjectWindow>(scene);
    if (!window) return false;
    bool ok = saveScreen("events_gift_code");
    ui::subject::SubjectWindow::open();
    TestClock::runFrames(1);
    // Searched for again, because the window was opened anew and the earlier pointer may not be
    // the one on screen.
    window = engine::testing::findByType<ui::subject::SubjectWindow>(scene);
    ui::subject::SubjectListPanel* list = window ? window->getListPanel() : nullptr;
    if (!list) return false;
    for (auto* cell : engine::testing::findAll<ui::subject::SubjectNameCell>(list->getTable())) {
        // Touches the first row through the panel's own handler. A cell without a parent is not in
        // the table at the moment and is passed over.
        if (cell->getIndex() == 0 && cell->getParent()) list->cellTouched(list->getTable(), cell);
    }
    return saveScreen("events_event_tiers") && ok;
}

bool EventsGallery::egg() {
    ui::magicalegg::MagicalEggWindow::open();
    bool ok = saveScreen("events_magic_egg");
    ui::magicalegg::GoodsWindow::open(ui::magicalegg::GOODS_POOL);
    return saveScreen("events_egg_pool_page") && ok;
}

bool EventsGallery::signWeek() {
    // Three days signed and today still open, so the fourth day is the next to take. Both are set
    // before the window opens.
    dal::gSign->signedDays = 3;
    dal::gSign->signedToday = false;
    ui::sign::SignWindow::open(nullptr);
    return saveScreen("events_sign_week");
}

bool EventsGallery::helpers() {
    // These windows are not looked up after opening, so the result rests on the four saves alone.
    ui::help::HelperWindow::open();
    bool ok = saveScreen("events_helper_hub");
    ui::help::HelpWindow::open(ui::help::HELP_ENERGY);
    ok = saveScreen("events_help_page") && ok;
    ui::help::SettingsWindow::open();
    ok = saveScreen("events_settings") && ok;
    ui::help::TutorialWindow::open();
    return saveScreen("events_tutorial_topic") && ok;
}
