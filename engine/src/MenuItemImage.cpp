#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

namespace {

// An empty name is no image; a name that does not load is also none (the miss is logged by the loader).
Sprite* spriteOrNone(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, MenuHandler handler) {
    auto* item = new MenuItemImage();
    if (!item->initWithFiles(normalFile, selectedFile, disabledFile, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Object* target, MenuHandler handler) {
    return initWithImages(spriteOrNone(normalFile), spriteOrNone(selectedFile), spriteOrNone(disabledFile),
                          target, handler);
}

}  // namespace engine
