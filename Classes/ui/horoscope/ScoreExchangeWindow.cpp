/*
 * Lists the star templates that have a market score, lays them out in pages and sends the purchase
 * of a chosen one to dal::gHoroscope. init builds the title, the points label and the subscription
 * to property updates; onEnter then builds the pages from exchangeList. An item's buy handler
 * leads to buy, which notes the points held at that moment, and onHoroscopeUpdate compares later
 * updates with that note to tell when the purchase went through.
 */
#include "ui/horoscope/ScoreExchangeWindow.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Horoscope.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/TipText.h"
#include "ui/horoscope/ExchangeItem.h"
#include "ui/horoscope/HoroscopeWindow.h"

namespace ui::horoscope {

ScoreExchangeWindow* ScoreExchangeWindow::create() { return engine::createAutoreleased<ScoreExchangeWindow>(); }

void ScoreExchangeWindow::open() { openWindow<ScoreExchangeWindow>(); }

std::vector<const entities::HoroscopeTpl*> ScoreExchangeWindow::exchangeList() {
    std::vector<const entities::HoroscopeTpl*> list;
    // Templates with a market score of 0 are left out. The pointers are borrowed from
    // entities::gTemplate, so the list must not outlive its templates.
    for (const auto& [tplid, tpl] : entities::gTemplate->horoscopes())
        if (tpl->marketScore != 0) list.push_back(tpl.get());
    // Stars with the same marketSort keep the order in which horoscopes() gave them.
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->marketSort < b->marketSort; });
    return list;
}

bool ScoreExchangeWindow::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_HOROSCOPE);
    if (!initWithTitle("ui/horoscope/score_title.png", nullptr, 0, nullptr)) return false;
    dal::gHoroscope->propUpdateEvent.attach(
        shared::bind_observer(&ScoreExchangeWindow::onHoroscopeUpdate, this, observer));
    if (engine::Sprite* score = engine::Sprite::create("ui/horoscope/score_txt.png")) {
        score->setPosition(engine::Point(-370, 213));
        addChild(score);
    }
    pointsLabel = engine::Label::create(std::to_string(dal::gHoroscope->integral), "HelveticaNeue", 22);
    pointsLabel->setColor(engine::Rgb{250, 255, 171});
    pointsLabel->setAnchorPoint(engine::Point(0, 0.5f));
    pointsLabel->setPosition(engine::Point(-300, 213));
    addChild(pointsLabel);
    return true;
}

void ScoreExchangeWindow::onEnter() {
    BigWindow::onEnter();
    setTouchPriority(0);
    const auto list = exchangeList();
    engine::Array* pages = engine::Array::create();
    // With 8 stars the first page takes entries 0 to 5 and the second entries 6 and 7. kPerPage
    // has to match the 3 by 2 grid below.
    for (size_t first = 0; first < list.size(); first += kPerPage) {
        LayoutBox* page = LayoutBox::create();
        for (size_t at = first; at < std::min(list.size(), first + kPerPage); ++at) {
            ExchangeItem* item = ExchangeItem::create();
            if (!item) continue;
            item->initWithInfo(list[at]);
            item->setBuyHandler(shared::bind_observer(&ScoreExchangeWindow::buy, this, observer));
            page->addChild(item);
        }
        page->layoutWithGrid(3, 2, 20, 7);
        const engine::Size size = page->getContentSize();
        page->setContentSize(engine::Size(size.width + 5, size.height + 5));
        pages->add(page);
    }
    // With nothing to exchange, pageView and pagebar stay null, and so do the results of their
    // getters.
    if (pages->size() == 0) return;
    pageView = PageView::createWithPages(pages);
    pageView->setTouchPriority(-127);
    pageView->setPositionY(-40);
    addChild(pageView);
    pagebar = Pagebar::createWithPageCount(static_cast<int>(pages->size()), 15);
    pagebar->setPositionY(-270);
    pagebar->setCurrentPage(pageView->getCurrentPage());
    addChild(pagebar);
    // Attached last, because onPageChange uses pagebar without a null check.
    pageView->pageChangeEvent.attach(shared::bind_observer(&ScoreExchangeWindow::onPageChange, this, observer));
}

void ScoreExchangeWindow::onPageChange(int page) { pagebar->setCurrentPage(page); }

void ScoreExchangeWindow::buy(const entities::HoroscopeTpl* tpl) {
    // Noted before the request goes out, so that it holds the points from before the price is
    // taken.
    pointsAtPurchase = dal::gHoroscope->integral;
    dal::gHoroscope->horoscopeBuy(tpl->tplid);
}

void ScoreExchangeWindow::onHoroscopeUpdate() {
    pointsLabel->setText(std::to_string(dal::gHoroscope->integral));
    // -1 means that no purchase is waiting. After a purchase at 500 points, an update still
    // showing 500 leaves the wait on, while one showing 420 ends it and shows the message.
    if (pointsAtPurchase < 0 || dal::gHoroscope->integral >= pointsAtPurchase) return;
    pointsAtPurchase = -1;
    TipText::showStandard(GameUtils::getLocalizedString("market.buy_ok"));
}

void ScoreExchangeWindow::closeWindow(bool playSound) {
    BigWindow::closeWindow(playSound);
    HoroscopeWindow::open();
}

}  // namespace ui::horoscope
