/*
 * Reads an asset manifest from XML text into plain lists of sections and mods. parse empties both
 * lists, reads the sections and then the mods, and hands each file element to readFile, which
 * checks the path and size before the entry is kept. A refused file is dropped on its own and the
 * rest of its mod is still read. A true result therefore means that the XML was readable, not that
 * every file was accepted.
 */
#include "dal/AssetsManifest.h"

#include <tinyxml2.h>

#include <limits>

#include "engine/Log.h"

namespace dal {

namespace {

const std::string kCompressed = ".gz";
const std::string kTemplateFolder = "/tpl/";

// The length test must come first, because with a shorter text the unsigned subtraction would wrap
// to a huge offset.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// tinyxml2 returns null for an absent attribute or an empty element, and a std::string must not be
// built from null.
std::string textOf(const char* text) { return text ? text : ""; }

// One "f" element; false when it is refused.
bool readFile(const tinyxml2::XMLElement* element, AssetsManifest::File& file) {
    std::string listed = textOf(element->GetText());
    file.gz = endsWith(listed, kCompressed);
    // The path is checked after the suffix is cut, since cutting can create a forbidden part:
    // "/a/..gz" becomes "/a/.", which is refused.
    file.path = file.gz ? listed.substr(0, listed.size() - kCompressed.size()) : listed;
    if (!AssetsManifest::isSafePath(file.path)) {
        engine::log("refused asset path in manifest: %s", listed.c_str());
        return false;
    }
    // The tables belong to the template update, which checks them against its own list.
    if (file.path.compare(0, kTemplateFolder.size(), kTemplateFolder) == 0) {
        engine::log("refused table path in asset manifest: %s", listed.c_str());
        return false;
    }
    unsigned size = element->UnsignedAttribute("s", 0);
    // Larger values would not fit the signed size field, so 2147483647 is the highest size
    // accepted.
    if (size > static_cast<unsigned>(std::numeric_limits<int32_t>::max())) {
        engine::log("refused asset size in manifest: %s, %u", listed.c_str(), size);
        return false;
    }
    file.size = static_cast<int32_t>(size);
    file.hash = textOf(element->Attribute("h"));
    return true;
}

}  // namespace

bool AssetsManifest::isSafePath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string::npos || path.find("//") != std::string::npos) return false;
    size_t start = 1;
    // Tests each part between slashes: "/a/../b" yields "a" and then "..", which refuses it. The
    // last part ends at the text's end, which pushes start past the size and stops the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool AssetsManifest::parse(const char* data, size_t size) {
    sections.clear();
    mods.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        // Copied into members because the document is destroyed on return.
        errorName_ = textOf(document.ErrorName());
        errorText_ = textOf(document.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    for (auto* element = root->FirstChildElement("section"); element; element = element->NextSiblingElement("section"))
        sections.push_back({element->IntAttribute("no", 0), textOf(element->Attribute("name"))});
    for (auto* element = root->FirstChildElement("mod"); element; element = element->NextSiblingElement("mod")) {
        Mod mod{textOf(element->Attribute("name")), element->IntAttribute("section", 0), {}};
        for (auto* f = element->FirstChildElement("f"); f; f = f->NextSiblingElement("f")) {
            File file;
            if (readFile(f, file)) mod.files.push_back(std::move(file));
        }
        // A mod is kept even when all its files were refused.
        mods.push_back(std::move(mod));
    }
    return true;
}

}  // namespace dal
