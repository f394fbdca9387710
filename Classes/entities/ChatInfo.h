#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/ChatInfoContent.h"
#include "entities/Enums.h"

namespace entities {

// One chat line as the friends service keeps it.
class ChatInfo {
public:
    // Resolves the first "{zs:tplid|uid}" item link or "{nickname:name}" player link, once.
    void convertContent();
    // "/{" is an escaped brace.
    void filterEncode();

    ChatType chatType{};
    uint32_t senderUid = 0;
    uint32_t receiverUid = 0;
    std::string senderNickname;
    std::string receiverNickname;
    std::string message;
    uint8_t senderProfession = 0;
    uint8_t senderGender = 0;
    uint16_t senderLevel = 0;
    uint16_t senderVipLevel = 0;
    bool senderVip = false;
    uint32_t senderGuildId = 0;
    std::string senderGuildName;
    uint32_t receiveTime = 0;
    uint32_t linkedItemTplid = 0;
    uint64_t linkedItemUid = 0;
    bool converted = false;
    std::vector<std::unique_ptr<ChatInfoContent>> contents;

private:
    void convertItemLink(const std::string& link, size_t open, size_t close);
    void convertPlayerLink(const std::string& name, size_t open, size_t close);
};

}  // namespace entities
