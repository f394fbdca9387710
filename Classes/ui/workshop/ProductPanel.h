#pragma once

#include "engine/Layer.h"

namespace ui::workshop {

class ProductMaterialView;
class ProductMenuList;

// Tab 1: the make menu on the left, the chosen product and its materials on the right.
class ProductPanel : public engine::Layer {
public:
    static ProductPanel* create();
    bool init() override;
    void setVisible(bool visible) override;

    // With reset the menu returns to its groups and the right side empties.
    void refresh(bool reset);
    void onMakeSuccess();
    // Every answer to a make (964).
    void onMakeReply(bool success);
    void setItem(unsigned int productId);

    ProductMenuList* getMenuList() const { return menuList; }
    ProductMaterialView* getMaterialView() const { return materialView; }

private:
    ProductMenuList* menuList = nullptr;
    ProductMaterialView* materialView = nullptr;
};

}  // namespace ui::workshop
