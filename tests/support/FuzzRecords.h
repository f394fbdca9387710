#pragma once

// What a fuzz target clears after each input (inline: the targets do not link GoogleTest). An
// input that ends with as many frees as allocations is not leak-checked by libFuzzer; records
// that grow with every input would make it scan the whole heap after each one.

#include "engine/Log.h"
#include "engine/MissLog.h"
#include "testing/AudioRecord.h"
#include "testing/JavaHandlers.h"
#include "testing/MessageBoxRecord.h"
#include "testing/NodeQueries.h"
#include "ui/TipText.h"

namespace support {

// The captured log, the missing-art record, the Java calls (no target answers any), the message
// boxes, the tips shown, the sounds played and the scenes run.
inline void clearRunRecords() {
    engine::logcapture::clear();
    engine::testing::AudioRecord::reset();
    engine::testing::clearSceneLog();
    engine::MissLog::clear();
    engine::testing::clearJavaHandlers();
    engine::testing::MessageBoxRecord::clear();
    ui::TipText::clearShownRecord();
}

}  // namespace support
