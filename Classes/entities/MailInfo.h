#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/DropItem.h"
#include "entities/ItemInfo.h"

namespace entities {

// One mail as the mail service keeps it; text and attachments arrive when it is opened.
struct MailInfo {
    uint32_t id = 0;
    std::string title;
    std::string text;
    uint32_t kind = 0;  // one byte on the wire; 1 and 2 are the two boxes
    bool read = false;
    uint64_t sendTime = 0;
    std::string sendTimeText;
    std::vector<DropItem> dropAttachments;  // template null for an id the tables do not know
    std::vector<std::unique_ptr<ItemInfo>> itemAttachments;
    uint8_t attachmentFlag = 0;
};

}  // namespace entities
