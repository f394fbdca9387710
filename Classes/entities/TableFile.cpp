/*
 * Opens XML tables into a document the caller owns, by path or from bytes in memory, and accepts
 * one only with a root element.
 */
#include "entities/TableFile.h"

#include <memory>
#include <string>

#include <tinyxml2.h>

#include "engine/Files.h"

namespace entities {

bool TableFile::loadTpl(tinyxml2::XMLDocument& doc, const char* name) {
    const std::string path = engine::Files::getInstance()->fullPath(name);
    return doc.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && doc.RootElement() != nullptr;
}

bool TableFile::loadConfig(tinyxml2::XMLDocument& doc, const char* name, const char* mode) {
    size_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(engine::Files::getInstance()->readAll(name, mode, &size));
    if (bytes == nullptr) {
        return false;
    }
    // tinyxml2 copies the text it parses, so the buffer may be freed on return.
    return doc.Parse(reinterpret_cast<const char*>(bytes.get()), size) == tinyxml2::XML_SUCCESS &&
           doc.RootElement() != nullptr;
}

}  // namespace entities
