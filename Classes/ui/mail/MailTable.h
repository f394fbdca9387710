#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "shared/function.h"

namespace engine {
class TableView;
}
namespace entities {
struct MailInfo;
}

namespace ui::mail {

// The mail list of one box: selecting a row passes its mail id to the selection callback.
class MailTable : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using SelectCallback = shared::function<void(std::uint32_t)>;

    static MailTable* create();
    bool init() override;
    void onExit() override;

    // Re-reads the mails of the kind, reloads and opens the first one.
    void setMailType(std::uint8_t kind);
    // Only the current tab's table takes touches.
    void setTouchDispatcher(bool on);
    void setSelectCallback(const SelectCallback& callback) { selectCallback = callback; }

    unsigned cellCount(engine::TableView* table) override;
    engine::Size tableCellSize(engine::TableView* table) override;
    engine::TableCell* cellAt(engine::TableView* table, unsigned index) override;
    void cellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* getTableView() const { return tableView; }
    std::uint8_t getKind() const { return kind; }
    bool isTouchRegistered() const { return touchRegistered; }

private:
    void highlightOnly(unsigned index);
    void select(unsigned index);

    engine::TableView* tableView = nullptr;
    // The ids of the kind's mails, newest first; the service owns the mails.
    std::vector<std::uint32_t> mailIds;
    std::uint8_t kind = 0;
    bool touchRegistered = false;
    SelectCallback selectCallback;
};

}  // namespace ui::mail
