/*
 * Builds settlement panels straight from a result flag and a drop list, then reads back their
 * child nodes. One helper makes drops that point into template storage owned by the fixture, and
 * another looks for a picture among a node's direct child sprites. The tests use them to check the
 * result pictures, and which drops get an entry, in what order and with what text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "entities/ItemTpl.h"
#include "scene/game/BattleBench.h"
#include "scene/game/UISettlement.h"
#include "testing/NodeQueries.h"
#include "ui/LayoutBox.h"

namespace {

using scene::game::UISettlement;

class UISettlementTest : public scenetest::BattleBench {
protected:
    // items_ gets its full size before an address is taken, because the drops keep pointers into
    // it; a second call may move the storage under earlier drops. Counts are 10 plus the index, so
    // the third id gets 12 and a mixed-up drop shows in its text.
    std::vector<entities::DropItem> dropsOf(const std::vector<std::uint32_t>& ids) {
        items_.resize(ids.size());
        std::vector<entities::DropItem> drops;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            items_[i].tplid = ids[i];
            drops.push_back(entities::DropItem{&items_[i], static_cast<std::uint32_t>(10 + i)});
        }
        return drops;
    }
    // A picture is looked up as a cached frame first and as a whole texture only when there is no
    // such frame. Sprites nested deeper than the direct children are not found.
    static bool shows(engine::Node* panel, const char* picture) {
        engine::SpriteFrame* frame = engine::FrameCache::getInstance()->find(picture);
        engine::Texture* texture = frame ? nullptr : engine::TextureCache::getInstance()->textureFor(picture);
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite == nullptr) continue;
            if (frame ? sprite->isShowingFrame(frame) : texture && sprite->getTexture() == texture) return true;
        }
        return false;
    }
    std::vector<entities::ItemTpl> items_;
};

TEST_F(UISettlementTest, WinAndLossPictures) {
    UISettlement* won = UISettlement::create(true, {});
    EXPECT_TRUE(shows(won, "scene/game/settlement_win.png"));
    EXPECT_FALSE(shows(won, "scene/game/settlement_fail_txt.png"));
    UISettlement* lost = UISettlement::create(false, {});
    EXPECT_TRUE(shows(lost, "scene/game/settlement_fail.png"));
    EXPECT_TRUE(shows(lost, "scene/game/settlement_fail_txt.png"));
    EXPECT_FALSE(shows(lost, "scene/game/settlement_win.png"));
}

TEST_F(UISettlementTest, CurrencyDropsInOrderWithTheirIconsAndItemsLeftOut) {
    const std::vector<entities::DropItem> drops = dropsOf({2001, 1, 2, 3, 4, 5, 6, 7, 8, 9, 101});
    UISettlement* panel = UISettlement::create(true, drops);
    const auto& entries = panel->getDropBox()->getChildren();
    // 2001 and 9 get no entry. As 2001 comes first in the input, entry and drop indexes differ, so
    // the count is looked up by id: 1 sits at index 1 and reads "+ 11".
    const std::uint32_t listed[] = {1, 2, 3, 4, 5, 6, 7, 8, 101};
    ASSERT_EQ(entries.size(), std::size(listed));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t id = listed[i];
        // Entries for 6 and 8 hold the count label alone, so they have one child instead of two.
        const bool icon = id != 6 && id != 8;
        engine::Node* entry = entries[i];
        EXPECT_EQ(entry->getChildren().size(), icon ? 2u : 1u) << id;
        if (icon) {
            EXPECT_TRUE(shows(entry, UISettlement::iconOf(id))) << id;
        }
        auto* count = engine::testing::findByType<engine::Label>(entry);
        ASSERT_NE(count, nullptr);
        const auto drop = std::find_if(drops.begin(), drops.end(), [&](const entities::DropItem& d) { return d.tpl->tplid == id; });
        EXPECT_EQ(count->getText(), "+ " + std::to_string(drop->count)) << id;
        if (i > 0) {
            EXPECT_GT(entry->getPositionX(), entries[i - 1]->getPositionX()) << "laid out left to right";
        }
    }
}

}  // namespace
