/*
 * Builds a list row from a check box, a framed picture and a name. init must run before setData,
 * which places the name against the frame and then starts the picture. The picture comes from the
 * cache file if that can be read and decoded, otherwise from a web request whose response is shown
 * and then stored. An empty cacheName switches off both reading and writing of the file.
 */
#include "ui/fb/FbFriendItem.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "ui/CheckBox.h"
#include "ui/FrameSprite.h"

namespace ui::fb {

namespace {

constexpr float kPad = 10;

std::filesystem::path writablePath(const std::string& name) {
    return std::filesystem::path(engine::Files::getInstance()->writableFolder()) / name;
}

}  // namespace

FbFriendItem* FbFriendItem::create() { return engine::createAutoreleased<FbFriendItem>(); }

bool FbFriendItem::init() {
    if (!engine::TableCell::init()) return false;
    checkBox = CheckBox::create(shared::bind(&FbFriendItem::onCheck, this), false);
    if (!checkBox) return false;
    frame = FrameSprite::create("ui/facebook/iocn_bg.png");
    frame->setAnchorPoint(engine::Point(0, 0));
    const engine::Size frameSize = frame->getContentSize();
    checkBox->setAnchorPoint(engine::Point(0, 0.5f));
    // One below the -128 that FbOldPlayerList gives its scroll view and one above the -130 of its
    // select-all box; the three numbers belong together.
    checkBox->setTouchPriority(-129);
    // The frame stands kPad above the row's bottom, so its middle is half its height plus kPad:
    // for a frame 80 high, 40 + 10 = 50.
    checkBox->setPosition(20, frameSize.height / 2 + kPad);
    checkBox->setChecked(false);
    addChild(checkBox);
    frame->setPosition(checkBox->getPositionX() + checkBox->getContentSize().width + kPad, kPad);
    addChild(frame);
    engine::Sprite* line = FrameSprite::create("ui/facebook/line.png");
    line->setAnchorPoint(engine::Point(0, 0));
    addChild(line);
    setContentSize(engine::Size(line->getContentSize().width, frameSize.height + kPad));
    return true;
}

// The box keeps its own state and getSelect reads it when asked, so a click needs no work here.
void FbFriendItem::onCheck(CheckBox*) {}

bool FbFriendItem::getSelect() const { return checkBox->isChecked(); }

void FbFriendItem::setSelect(bool on) { checkBox->setChecked(on); }

std::string FbFriendItem::cacheFileName(const std::string& id) {
    // Allowing digits alone keeps separators and dots out of the name, so the file stays directly
    // in the writable folder: "1234" gives "1234.png", while "../12" and a 33-digit id give an
    // empty name.
    const bool digits = !id.empty() && id.size() <= kMaxIdDigits &&
                        id.find_first_not_of("0123456789") == std::string::npos;
    return digits ? id + ".png" : "";
}

void FbFriendItem::setData(const std::string& url, const std::string& name, const std::string& id) {
    // These fields are set before the load at the end, which reads them, as does the response that
    // arrives later.
    pictureUrl = url;
    friendId = id;
    cacheName = cacheFileName(id);
    engine::Label* label = engine::Label::create(name, "HelveticaNeue", 20, engine::Size(190, 0), engine::TextHAlignment::Left);
    label->setColor(engine::Rgb{240, 186, 82});
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(frame->getPositionX() + frame->getContentSize().width + kPad,
                       frame->getPositionY() + frame->getContentSize().height / 2 + kPad);
    addChild(label);
    addImageAsyncCallBack();
}

bool FbFriendItem::showAvatar(const unsigned char* bytes, std::size_t size) {
    // Decoding and texture creation come before the old picture is touched, so bytes that fail
    // either step leave the row as it was.
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(bytes, size)) return false;
    engine::Texture* texture = engine::Texture::createWithImage(image);
    if (!texture) return false;
    if (avatar) avatar->removeFromParent();
    avatar = engine::Sprite::createWithTexture(texture);
    const engine::Size frameSize = frame->getContentSize();
    // The picture is a child of the frame, so this is the frame's centre in the frame's own
    // coordinates.
    avatar->setPosition(frameSize.width / 2, frameSize.height / 2);
    frame->addChild(avatar, 10);
    return true;
}

void FbFriendItem::addImageAsyncCallBack() {
    if (!cacheName.empty()) {
        std::ifstream cached(writablePath(cacheName), std::ios::binary);
        // A file that is absent or cannot be opened yields no bytes, the same as an empty one, and
        // falls through to the web. So does a file that does not decode, and a good response then
        // replaces it.
        const std::vector<char> bytes{std::istreambuf_iterator<char>(cached), std::istreambuf_iterator<char>()};
        if (!bytes.empty() && showAvatar(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) return;
    }
    loadFromWeb();
}

void FbFriendItem::loadFromWeb() {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(pictureUrl);
    request->setTag(friendId);
    request->setConnectTimeout(kConnectTimeout);
    request->setResponseCallback(this, &FbFriendItem::onAssetResponseCallback);
    engine::HttpClient::getInstance()->send(request);
}

// Written under a temporary name and renamed once whole, so a broken run leaves no half file.
void FbFriendItem::storeInCache(const std::vector<char>& body) {
    const std::filesystem::path target = writablePath(cacheName);
    std::filesystem::path partial = target;
    // Appends to the file name rather than adding a folder level: "1234.png" becomes
    // "1234.png.part". Both names lie in the same folder, so the rename does not have to cross
    // file systems.
    partial += ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!out) return;
    }
    std::error_code failed;
    // The overloads taking an error code report failure through it instead of throwing; a failed
    // rename drops the partial file and the picture simply stays uncached.
    std::filesystem::rename(partial, target, failed);
    if (failed) {
        std::filesystem::remove(partial, failed);
        return;
    }
    engine::log("path: %s", target.string().c_str());
}

// A body that is no picture is neither stored nor asked for again.
void FbFriendItem::onAssetResponseCallback(engine::HttpClient*, engine::HttpResponse* response) {
    const std::vector<char>& body = response->getResponseData();
    // The status is tested first, so the body of an error answer is not handed to the decoder.
    const bool shown = response->getResponseCode() == 200 &&
                       showAvatar(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    if (!shown) {
        engine::log("load icon failed:%s", pictureUrl.c_str());
        return;
    }
    // Reached once the body has decoded as a picture; it is stored byte for byte as received, not
    // encoded anew.
    if (!cacheName.empty()) storeInCache(body);
}

}  // namespace ui::fb
