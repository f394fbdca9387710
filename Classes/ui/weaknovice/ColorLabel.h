#pragma once

#include "ui/ColorLabel.h"
#include "ui/LabelInfo.h"

namespace ui::weaknovice {

// The guides write their bubbles with the toolkit's multi-colour label.
using ColorLabel = ui::ColorLabel;
using LabelInfo = ui::LabelInfo;

}  // namespace ui::weaknovice
