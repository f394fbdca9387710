/*
 * Rewrites the markup of a chat message into readable text and records what it links to.
 * convertContent decides between unescaping, an item link and a player link, and at most one of
 * these is applied. The open and close offsets it hands on refer to the message before any
 * replacement.
 */
#include "entities/ChatInfo.h"

#include <cstdlib>
#include <cstring>

#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"

namespace entities {

namespace {

constexpr const char* kItemTag = "zs:";
constexpr const char* kNameTag = "nickname:";

}  // namespace

// Drops a slash only when a brace follows: "a/b /{c}" becomes "a/b {c}".
void ChatInfo::filterEncode() {
    std::string plain;
    for (size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '/' && i + 1 < message.size() && message[i + 1] == '{') {
            continue;  // drop the escape, keep the brace
        }
        plain += message[i];
    }
    message = plain;
}

void ChatInfo::convertContent() {
    if (converted) {
        return;
    }
    // Set before the work, so a message that could not be resolved is not tried again either.
    converted = true;
    // One escaped brace anywhere makes the whole message plain text, and no link in it is
    // resolved.
    if (message.find("/{") != std::string::npos) {
        filterEncode();
        return;
    }
    const size_t open = message.find('{');
    const size_t close = open == std::string::npos ? std::string::npos : message.find('}', open);
    if (close == std::string::npos) {
        return;
    }
    // Holds the opening brace but not the closing one, so the link text ends cleanly.
    const std::string inner = message.substr(open, close - open);
    if (const size_t item = inner.find(kItemTag); item != std::string::npos) {
        convertItemLink(inner.substr(item + std::strlen(kItemTag)), open, close);
    } else if (const size_t name = inner.find(kNameTag); name != std::string::npos) {
        convertPlayerLink(inner.substr(name + std::strlen(kNameTag)), open, close);
    }
}

// For "{zs:12|345}" the link is "12|345", giving template 12 and item 345.
void ChatInfo::convertItemLink(const std::string& link, size_t open, size_t close) {
    const size_t bar = link.find('|');
    if (bar == std::string::npos) {
        return;
    }
    linkedItemTplid = static_cast<uint32_t>(std::strtoul(link.substr(0, bar).c_str(), nullptr, 10));
    const ItemTpl* tpl = gTemplate == nullptr ? nullptr : gTemplate->findItemTpl(linkedItemTplid);
    // An unknown template leaves the message as it is, though linkedItemTplid is already set.
    if (tpl == nullptr) {
        return;
    }
    linkedItemUid = std::strtoull(link.substr(bar + 1).c_str(), nullptr, 10);
    message.replace(open, close - open + 1, tpl->name);
}

// "Hi {nickname:Bob}!" gives the pieces "Hi ", "Bob" and "!", and the message "Hi Bob!". The
// pieces must be cut before the replacement, which shifts the text behind the link.
void ChatInfo::convertPlayerLink(const std::string& name, size_t open, size_t close) {
    contents.push_back(std::make_unique<ChatInfoContent>(ChatInfoContent{ChatInfoContent::TEXT, message.substr(0, open)}));
    contents.push_back(std::make_unique<ChatInfoContent>(ChatInfoContent{ChatInfoContent::PLAYER_NAME, name}));
    contents.push_back(std::make_unique<ChatInfoContent>(ChatInfoContent{ChatInfoContent::TEXT, message.substr(close + 1)}));
    message.replace(open, close - open + 1, name);
}

}  // namespace entities
