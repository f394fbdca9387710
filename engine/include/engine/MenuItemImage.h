#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

// A sprite menu item whose images come from files; null when the normal image does not load.
class MenuItemImage : public MenuItemSprite {
public:
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, T* target,
                                 void (T::*handler)(Object*)) {
        return create(normalFile, selectedFile, "", static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, T* target, void (T::*handler)(Object*)) {
        return create(normalFile, selectedFile, disabledFile, static_cast<Object*>(target),
                      static_cast<MenuHandler>(handler));
    }
    // An empty file name means no such image.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", Object* target = nullptr,
                                 MenuHandler handler = nullptr);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, Object* target, MenuHandler handler);
};

}  // namespace engine
