/*
 * Draws one row of the download table. init builds the widgets without data; setData then ties the
 * row to a section and may be called again when the table reuses the row. uiUpdate reads the
 * section's state and byte counts, and setState swaps the picture that stands in for the progress
 * bar. The row keeps a pointer to the section rather than a copy, so the section must outlive that
 * use, and progress events are matched by its address.
 */
#include "ui/updateresource/ResourceItem.h"

#include <array>
#include <cstdio>

#include "GameUtils.h"
#include "dal/AssetsLoader.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/AssetsSectionInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/BaseWindow.h"
#include "ui/ProgressBar.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::updateresource {

namespace {

using Section = entities::AssetsSectionInfo;

// The template id picks both the slot's item and the tip opened by a click.
struct Reward {
    std::uint32_t tplid;
    unsigned amount;
};

// The same two rewards on every row; the server decides what a claim gives.
constexpr std::array<Reward, 2> kRewards{{{8, 100}, {2010302, 1}}};
// Indexed by the section's type, so the order is fixed. A type outside the table, such as 5, gets
// a blank name in setData.
constexpr std::array<const char*, 5> kSectionNames{"", "updateresource.section1", "updateresource.section2",
                                                   "updateresource.section3", "updateresource.section4"};
constexpr float kMegabyte = 1048576;

}  // namespace

ResourceItem* ResourceItem::create() { return engine::createAutoreleased<ResourceItem>(); }

// Centred on its column, as the header's captions are.
engine::Label* ResourceItem::rowLabel(const char* value, float size, float x, float y) {
    engine::Label* label = engine::Label::create(value, "", size);
    label->setPosition(x, y);
    addChild(label);
    return label;
}

bool ResourceItem::init() {
    if (!engine::TableCell::init()) return false;
    dal::AssetsLoader::getInstance()->downloadProgressEvent.attach(
        shared::bind_observer(&ResourceItem::onDownloadProgressChange, this, observer));
    backgroundSprite = engine::Sprite::createWithFrameName("ui/updateresource/content_bg1.png");
    selectedBackground = engine::Sprite::createWithFrameName("ui/updateresource/content_bg1selected.png");
    if (!backgroundSprite || !selectedBackground) return false;
    for (engine::Sprite* sprite : {backgroundSprite, selectedBackground}) {
        sprite->setAnchorPoint(engine::Point(0, 0));
        addChild(sprite);
    }
    selectedBackground->setVisible(false);
    // Must precede the next line: the row takes its height from the art, and every vertical
    // position is worked out from half of it.
    setContentSize(backgroundSprite->getContentSize());
    const float middle = getContentSize().height / 2;
    nameLabel = rowLabel("", 20, 113, middle);
    secondLine = rowLabel(GameUtils::getLocalizedString("updateresource.section4_1"), 18, 113, middle - 20);
    sizeLabel = rowLabel("", 20, 242, middle);
    statusLabel = rowLabel("", 16, 372, middle + 5);
    progressBar = ProgressBar::create(engine::Sprite::createWithFrameName("ui/updateresource/progress_bg.png"),
                                      engine::Sprite::createWithFrameName("ui/updateresource/progress.png"), 0);
    if (!progressBar) return false;
    progressBar->setAnchorPoint(engine::Point(0, 0.5f));
    progressBar->setPosition(372, middle - 10);
    progressBar->setVisible(false);
    addChild(progressBar);
    // The left edge of the next slot. With slots 70 wide the first centre is 555 + 35 = 590, the
    // edge moves to 645, and the second centre is 680.
    float x = 555;
    for (int i = 0; i < 2; ++i) {
        bag::ItemSlot* slot = bag::ItemSlot::create();
        // The tag is the index into kRewards that onMenuClick reads back.
        slot->setTag(i);
        if (const entities::ItemTpl* tpl = entities::gTemplate->findItemTpl(kRewards[i].tplid)) slot->displayItem(*tpl);
        slot->setAmount(kRewards[i].amount);
        slot->setTouchPriority(BaseWindow::kTouchPriority);
        slot->setClickHandler(shared::bind(&ResourceItem::onMenuClick, this));
        slot->setPosition(x + slot->getContentSize().width / 2, middle);
        x += slot->getContentSize().width + 20;
        addChild(slot);
    }
    takenMark = engine::Sprite::createWithFrameName("ui/updateresource/has_gain.png");
    if (!takenMark) return false;
    takenMark->setPosition(565, middle);
    takenMark->setVisible(false);
    addChild(takenMark);
    return true;
}

void ResourceItem::setData(const Section* data) {
    if (!data) return;
    section = data;
    // The cast makes this a whole-number division that rounds down: 5767168 bytes, or 5.5
    // megabytes, show as "5M".
    sizeLabel->setText(std::to_string(data->bytesTotal.load() / static_cast<std::uint32_t>(kMegabyte)) + "M");
    const bool fourth = data->type == 4;
    secondLine->setVisible(fourth);
    // Type 4 has a second line, so its name moves up to make room: in a row 100 high the name sits
    // at 60 and the second line at 30. Other types are put back to 50, which a reused row needs.
    nameLabel->setPositionY(getContentSize().height / 2 + (fourth ? 10 : 0));
    const bool named = data->type >= 0 && data->type < static_cast<int>(kSectionNames.size());
    nameLabel->setText(named ? GameUtils::getLocalizedString(kSectionNames[data->type]) : "");
    uiUpdate();
}

void ResourceItem::uiUpdate() {
    if (!section) return;
    const bool downloading = section->state.load() == Section::STATE_DOWNLOADING;
    progressBar->setVisible(downloading);
    statusLabel->setVisible(downloading);
    if (downloading) {
        const double done = section->bytesDownloaded.load();
        const double total = section->bytesTotal.load();
        // Stands when the bytes done reach the total, and also for a total of zero, which keeps
        // the division below from meeting it. 262144 of 1048576 gives "25.0%".
        char percent[32] = "100%";
        if (done < total) std::snprintf(percent, sizeof percent, "%.1lf%%", done * 100 / total);
        statusLabel->setText(percent);
        progressBar->updateProgress(static_cast<float>(done), static_cast<float>(total), false);
    }
    setState();
    takenMark->setVisible(section->rewardDrawn);
}

// Takes the old picture away first, or pictures would pile up with each update. A running download
// gets none, since the bar and percentage fill that place. Without a section the row shows the
// picture for one still to fetch.
void ResourceItem::setState() {
    if (statePicture) statePicture->removeFromParent();
    statePicture = nullptr;
    const int state = section ? section->state.load() : Section::STATE_TO_FETCH;
    progressBar->setVisible(state == Section::STATE_DOWNLOADING);
    if (state == Section::STATE_DOWNLOADING) return;
    statePicture = engine::Sprite::createWithFrameName(state == Section::STATE_COMPLETE
                                                           ? "ui/updateresource/download_complete.png"
                                                           : "ui/updateresource/download_txt.png");
    if (!statePicture) return;
    statePicture->setAnchorPoint(engine::Point(0, 0.5f));
    statePicture->setPosition(statusLabel->getPositionX(), getContentSize().height / 2);
    addChild(statePicture);
}

// Each row hears the progress of every section, so all but the row showing the changed one ignore
// it.
void ResourceItem::onDownloadProgressChange(const Section* changed) {
    if (changed && changed == section) uiUpdate();
}

void ResourceItem::onMenuClick(engine::Object* sender) {
    // The cast relies on this handler being bound to the reward slots alone, as init does.
    auto* slot = static_cast<bag::ItemSlot*>(sender);
    const int index = slot->getTag();
    if (index < 0 || index > 1) return;
    if (bag::ItemTip* tip = bag::ItemTip::create(kRewards[index].tplid)) TipInfo::show(slot, tip, false, true);
}

}  // namespace ui::updateresource
