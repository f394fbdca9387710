/*
 * Draws a row of dot sprites, one for each page, and marks the current page by swapping sprite
 * frames. A dot's tag is its page index, by which setCurrentPage finds the dot to darken and the
 * one to light. No dot is lit until the first setCurrentPage, because the starting value -2
 * matches no tag.
 */
#include "ui/Pagebar.h"

#include "SpriteFrameMgr.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace ui {

namespace {

constexpr const char* kDot = "ui/common/pagebar_0.png";
constexpr const char* kLitDot = "ui/common/pagebar_1.png";

void showFrame(engine::Node* dot, const char* frame) {
    engine::SpriteFrame* shown = engine::FrameCache::getInstance()->frameByName(frame);
    // A frame that is not in the cache leaves the dot as it was.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(dot); sprite && shown) sprite->setFrame(shown);
}

}  // namespace

Pagebar* Pagebar::createWithPageCount(int count, float spacing) {
    auto* bar = new Pagebar();
    if (!bar->initWithPageCount(count, spacing)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool Pagebar::initWithPageCount(int count, float spacing) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Node::init()) return false;
    if (count < 1) {
        engine::log("page dots: %d pages, none shown", count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        engine::Sprite* dot = engine::Sprite::createWithFrameName(kDot);
        if (dot == nullptr) return false;
        const float step = spacing + dot->getContentSize().width;
        // Offsets are counted from the middle of the row: with a step of 30, three dots sit at
        // -30, 0 and 30, four at -45, -15, 15 and 45.
        dot->setPosition(step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0);
        dot->setTag(i);
        addChild(dot);
    }
    return true;
}

void Pagebar::setCurrentPage(int page) {
    if (page >= static_cast<int>(getChildren().size()) || page == currentPage) return;
    if (engine::Node* old = getChildByTag(currentPage)) showFrame(old, kDot);
    if (engine::Node* lit = getChildByTag(page)) showFrame(lit, kLitDot);
    currentPage = page;
}

}  // namespace ui
