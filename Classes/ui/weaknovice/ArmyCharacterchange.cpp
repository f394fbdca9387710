#include "ui/weaknovice/ArmyCharacterchange.h"

#include "engine/Log.h"

namespace ui::weaknovice {

ArmyCharacterchange* ArmyCharacterchange::create() { return engine::createAutoreleased<ArmyCharacterchange>(); }

void ArmyCharacterchange::show(engine::Node*) { engine::log("guide 13 shown over the army window"); }

}  // namespace ui::weaknovice
