#include "dal/Vip.h"

#include "dal/Character.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Vip* gVip = nullptr;

Vip::Vip() { gVip = this; }

Vip::~Vip() { gVip = nullptr; }

std::uint32_t Vip::getPrivilege(entities::VipPrivilegeType privilege) const {
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    if (!self.vipActive) return 0;
    const entities::VipLevelTpl* level = entities::gTemplate->findVipLevel(self.vipLevel);
    if (!level) return 0;
    for (const entities::VipPrivilegeTpl& pair : level->privileges)
        if (pair.privilege == privilege) return pair.value;
    return 0;
}

}  // namespace dal
