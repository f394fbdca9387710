/*
 * Collects picture names with captions and renders them as one HTML page of figures, in the order
 * they were added. Both texts are escaped on their way into the markup, and the page is written
 * under a temporary name before it replaces the old one.
 */
#include "PictureIndex.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

void PictureIndex::add(const std::string& file, const std::string& caption) { entries_.push_back(Entry{file, caption}); }

std::string PictureIndex::escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Multi-byte UTF-8 characters pass unchanged, since none of their bytes equals one of these
    // ASCII characters.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string PictureIndex::html() const {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Demo pictures</title>\n"
        "<style>figure{display:inline-block;margin:8px;vertical-align:top}img{width:480px}"
        "figcaption{width:480px;font:13px sans-serif}</style></head>\n<body>\n<h1>Demo pictures</h1>\n";
    for (const Entry& entry : entries_) {
        // the file name goes into a link as well: escaped like the text
        const std::string file = escaped(entry.file);
        page += "<figure><a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"" + file + "\"></a><figcaption>" +
                file + ": " + escaped(entry.caption) + "</figcaption></figure>\n";
    }
    return page + "</body></html>\n";
}

bool PictureIndex::write(const std::string& folder) const {
    const std::filesystem::path target = std::filesystem::path(folder) / kFileName;
    const std::filesystem::path partial = std::filesystem::path(folder) / (std::string(kFileName) + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << html();
        // A write error may surface only at the flush; then the partial file goes and the old page
        // stays.
        if (!out.flush()) {
            out.close();
            std::remove(partial.c_str());
            return false;
        }
    }
    // The stream was closed at the end of its block, so the rename moves a complete file.
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) std::remove(partial.c_str());
    return !error;
}
