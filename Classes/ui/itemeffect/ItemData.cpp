/*
 * Takes a template's icon and maps its id to the kind that the fly-out uses.
 */
#include "ui/itemeffect/ItemData.h"

#include "entities/ItemTpl.h"

namespace ui::itemeffect {

ItemData ItemData::fromTemplate(const entities::ItemTpl& tpl) {
    ItemData data;
    data.icon = tpl.icon;
    data.kind = tpl.tplid == 1 ? 1 : tpl.tplid == 5 ? 2 : 0;
    return data;
}

}  // namespace ui::itemeffect
