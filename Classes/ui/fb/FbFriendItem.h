#pragma once

#include <string>

#include "engine/TableCell.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Label;
class Sprite;
}  // namespace engine
namespace ui {
class CheckBox;
}

namespace ui::fb {

// A Facebook friend with a check box and his picture, fetched once and cached in the writable
// folder under his id.
class FbFriendItem : public engine::TableCell {
public:
    // Only an id of digits this long names a cache file; others are shown uncached.
    static constexpr std::size_t kMaxIdDigits = 32;
    static constexpr float kConnectTimeout = 30;

    static FbFriendItem* create();
    bool init() override;
    void setData(const std::string& url, const std::string& name, const std::string& id);

    bool getSelect() const;
    void setSelect(bool on);

    // Empty when the id may not name a file.
    static std::string cacheFileName(const std::string& id);
    const std::string& getId() const { return friendId; }
    engine::Sprite* getAvatar() const { return avatar; }
    CheckBox* getCheckBox() const { return checkBox; }

private:
    void addImageAsyncCallBack();
    void loadFromWeb();
    void onAssetResponseCallback(engine::HttpClient* client, engine::HttpResponse* response);
    // False when the bytes are not an image.
    bool showAvatar(const unsigned char* bytes, std::size_t size);
    void storeInCache(const std::vector<char>& body);
    void onCheck(CheckBox* box);

    engine::Sprite* frame = nullptr;
    engine::Sprite* avatar = nullptr;
    CheckBox* checkBox = nullptr;
    std::string pictureUrl;
    std::string friendId;
    std::string cacheName;
};

}  // namespace ui::fb
