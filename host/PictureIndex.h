#pragma once

#include <string>
#include <vector>

// The demo's pictures in the order taken, each with its step's log line, as one plain static page
// (index.html beside the pictures, linked by their file names) to look at the whole run in a browser.
class PictureIndex {
public:
    static constexpr const char* kFileName = "index.html";

    // file: the picture's name inside the folder; caption: the step's log line.
    void add(const std::string& file, const std::string& caption);
    std::size_t size() const { return entries_.size(); }
    std::string html() const;
    // Writes folder/index.html whole (through a temporary file); false when it cannot.
    bool write(const std::string& folder) const;
    // The text with the HTML special characters as entities.
    static std::string escaped(const std::string& text);

private:
    struct Entry {
        std::string file;
        std::string caption;
    };
    std::vector<Entry> entries_;
};
