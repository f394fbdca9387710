#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dal {

// The asset manifest ("/tpl/assets.xml"): sections, and mods with their files. Paths that could
// leave the asset folder, and paths of the tables ("/tpl/"), are refused with a log line and left out.
class AssetsManifest {
public:
    struct Section {
        int32_t no = 0;
        std::string name;
    };
    struct File {
        std::string path;  // without ".gz"
        bool gz = false;
        int32_t size = 0;
        std::string hash;
    };
    struct Mod {
        std::string name;
        int32_t section = 0;
        std::vector<File> files;
    };

    // False (with the XML library's two error texts) when the bytes are not an XML document.
    bool parse(const char* data, size_t size);
    const std::string& errorName() const { return errorName_; }
    const std::string& errorText() const { return errorText_; }

    // A path that begins with one "/" and stays below the folder it is joined to.
    static bool isSafePath(const std::string& path);

    std::vector<Section> sections;
    std::vector<Mod> mods;

private:
    std::string errorName_;
    std::string errorText_;
};

}  // namespace dal
