#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The value tree of an XML property list: dictionaries keep their keys in file order.
class PlistValue {
public:
    enum class Kind { Dictionary, Array, String, Integer, Real, Boolean };
    using Entry = std::pair<std::string, PlistValue>;

    static PlistValue dictionary();
    static PlistValue array();
    static PlistValue string(std::string text);
    static PlistValue integer(int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);

    // The document's single top value, or nothing (one line logged) when it is not a valid list.
    static std::optional<PlistValue> parse(const char* xml, size_t size, const std::string& name);

    Kind kind() const { return kind_; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isString() const { return kind_ == Kind::String; }

    // Dictionaries: the first entry with this key; null for other kinds or a missing key.
    const PlistValue* get(const std::string& key) const;
    // Empty unless a dictionary.
    const std::vector<Entry>& entries() const { return entries_; }
    // Empty unless an array.
    const std::vector<PlistValue>& items() const { return items_; }

    void set(std::string key, PlistValue value);
    void add(PlistValue value);

    // Scalars convert between each other as their texts read; containers give "", 0 or false.
    std::string asString() const;
    int64_t asInteger() const;
    double asReal() const;
    bool asBool() const;

private:
    explicit PlistValue(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::string text_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    std::vector<PlistValue> items_;
    std::vector<Entry> entries_;
};

}  // namespace engine
