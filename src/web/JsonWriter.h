#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace amort::web {

// JSON written straight into one string, value after value, as the page reads it: byte for byte
// what nlohmann::json's dump(-1, ' ', false, replace) writes for the same values (no spaces; '"',
// '\' and the control characters escaped, every other character as it stands, bytes that are not
// UTF-8 as U+FFFD; numbers in the library's shortest form), without a document built first.
// The page asks for a screen's tree at every load, on the way to its first frame: built as a
// document and then dumped a character at a time, it cost ten times more in WebAssembly than
// natively.
//
// The caller writes a well-formed document: a key before each value of an object, every object
// and array ended.
class JsonWriter {
public:
    JsonWriter() = default;
    // With room for `bytes` at once.
    explicit JsonWriter(std::size_t bytes) { Room(bytes); }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next member of the object being written.
    void Key(std::string_view key);

    void String(std::string_view text);
    void Bool(bool value);
    void Int(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Double(double value);  // null when not finite, as the library writes it
    void Null();

    // A member of the object being written: its key, then its value.
    void String(std::string_view key, std::string_view text);
    void Bool(std::string_view key, bool value);
    void Int(std::string_view key, std::int64_t value);
    void Unsigned(std::string_view key, std::uint64_t value);
    void Double(std::string_view key, double value);

    bool Empty() const { return size_ == 0; }
    // What has been written; the writer starts again empty.
    std::string Take();

private:
    // Where `bytes` more can be written: each value makes room for the most it can take, then
    // writes there, so that a text's bytes go by runs rather than one call a character.
    char* Room(std::size_t bytes);
    // The value written up to `end` (from Room): the next one after a comma.
    void End(const char* end) {
        size_ = static_cast<std::size_t>(end - data_.get());
        needsComma_ = true;
    }
    // `bytes` as they are, after a comma where one is due.
    void Put(std::string_view bytes);
    // A container's opening bracket (a value: after a comma) and its closing one.
    void Open(char bracket);
    void Close(char bracket);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // A comma before every value of an array and member of an object but the first.
    bool needsComma_ = false;
};

}  // namespace amort::web
