// Arbitrary bytes as an area list, an update-information reply and a version list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dal/ResourceLoader.h"
#include "dal/ServerListLoader.h"
#include "dal/UpdateChecker.h"
#include "entities/AreaInfo.h"
#include "support/FuzzRecords.h"

// Each reader gets the whole input, with no selector byte, so one input exercises all three
// formats.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    shared::VersionInfo app;
    app.readFromString("1.0.3");

    std::vector<entities::AreaInfo> areas;
    // The fuzzer's bytes carry no ending NUL, so the length must go along with the pointer.
    dal::ServerListLoader::readAreaList(text, size, app, areas);

    dal::UpdateChecker::getInstance()->readReply(text, size);
    // Asked whatever readReply made of the bytes, so the comparison also runs after a refused
    // reply.
    dal::UpdateChecker::getInstance()->shouldUpgrade(app);

    shared::VersionInfo listed;
    std::vector<dal::ResourceLoader::ListedFile> files;
    // Names are checked only from a list that was accepted.
    if (dal::ResourceLoader::readVersionList(text, size, listed, files))
        for (const auto& file : files) dal::ResourceLoader::isSafeName(file.name);
    support::clearRunRecords();
    return 0;
}
