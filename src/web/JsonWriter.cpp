#include "web/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace amort::web {

namespace {

// The most bytes a number takes (the library's own buffer for one).
constexpr std::size_t kNumberBytes = 64;

// The bytes a well-formed UTF-8 sequence may have after its first byte `lead`: how many, and the
// range of the first of them (the others are 80..BF). None for a byte that starts no sequence.
struct Continuation {
    int count = 0;
    unsigned char low = 0x80, high = 0xBF;
};

Continuation ContinuationOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0x80, 0x9F};  // not the surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return {2};
    if (lead == 0xF0) return {3, 0x90, 0xBF};
    if (lead == 0xF4) return {3, 0x80, 0x8F};  // up to U+10FFFF
    if (lead >= 0xF1 && lead <= 0xF3) return {3};
    return {};
}

// The length of the UTF-8 sequence at `at` (its first byte 80 or above), and whether it is well
// formed; when it is not, the bytes its invalid start takes: one U+FFFD stands for them, and the
// byte that broke the sequence starts the next one, as the library reads it.
std::pair<std::size_t, bool> SequenceAt(std::string_view text, std::size_t at) {
    const Continuation continuation = ContinuationOf(static_cast<unsigned char>(text[at]));
    if (continuation.count == 0) return {1, false};
    for (int k = 1; k <= continuation.count; ++k) {
        const std::size_t index = at + static_cast<std::size_t>(k);
        if (index >= text.size()) return {text.size() - at, false};
        const auto byte = static_cast<unsigned char>(text[index]);
        const unsigned char low = k == 1 ? continuation.low : 0x80;
        const unsigned char high = k == 1 ? continuation.high : 0xBF;
        if (byte < low || byte > high) return {static_cast<std::size_t>(k), false};
    }
    return {static_cast<std::size_t>(continuation.count) + 1, true};
}

// The escape of '"', '\' or a control character, written at `out`; returns its end.
char* EscapeAt(char* out, unsigned char byte) {
    *out++ = '\\';
    switch (byte) {
        case '"':
        case '\\':
            *out++ = static_cast<char>(byte);
            return out;
        case '\b':
            *out++ = 'b';
            return out;
        case '\t':
            *out++ = 't';
            return out;
        case '\n':
            *out++ = 'n';
            return out;
        case '\f':
            *out++ = 'f';
            return out;
        case '\r':
            *out++ = 'r';
            return out;
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::memcpy(out, "u00", 3);
    out[3] = kHex[byte >> 4];
    out[4] = kHex[byte & 0xF];
    return out + 5;
}

// `text` as a JSON string's contents, written at `out` (room for 6 bytes a byte of it); returns
// the end. The bytes that go as they are go by runs.
char* EscapedAt(char* out, std::string_view text) {
    std::size_t run = 0;  // the start of the bytes not yet written
    std::size_t at = 0;
    const auto flush = [&] {
        std::memcpy(out, text.data() + run, at - run);
        out += at - run;
    };
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
            ++at;
        } else if (byte >= 0x80) {
            const auto [length, wellFormed] = SequenceAt(text, at);
            if (!wellFormed) {
                flush();
                std::memcpy(out, "\xEF\xBF\xBD", 3);  // U+FFFD
                out += 3;
                run = at + length;
            }
            at += length;
        } else {
            flush();
            out = EscapeAt(out, byte);
            run = ++at;
        }
    }
    flush();
    return out;
}

}  // namespace

char* JsonWriter::Room(std::size_t bytes) {
    if (bytes > capacity_ - size_) {
        if (bytes > std::numeric_limits<std::size_t>::max() / 2 - size_) {
            throw std::length_error("JSON text too long");
        }
        const std::size_t capacity = std::max({capacity_ * 2, size_ + bytes, std::size_t{256}});
        std::unique_ptr<char[]> data(new char[capacity]);  // not cleared: every byte is written
        if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }
    return data_.get() + size_;
}

void JsonWriter::Put(std::string_view bytes) {
    char* out = Room(bytes.size() + 1);
    if (needsComma_) *out++ = ',';
    std::memcpy(out, bytes.data(), bytes.size());
    End(out + bytes.size());
}

void JsonWriter::BeginObject() {
    Open('{');
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray() {
    Open('[');
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Open(char bracket) {
    Put(std::string_view(&bracket, 1));
    needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
    *Room(1) = bracket;
    ++size_;
    needsComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    *Room(1) = ':';
    ++size_;
    needsComma_ = false;
}

void JsonWriter::String(std::string_view text) {
    if (text.size() > (std::numeric_limits<std::size_t>::max() - 3) / 6) {
        throw std::length_error("JSON text too long");
    }
    char* out = Room(text.size() * 6 + 3);
    if (needsComma_) *out++ = ',';
    *out++ = '"';
    out = EscapedAt(out, text);
    *out++ = '"';
    End(out);
}

void JsonWriter::Bool(bool value) {
    Put(value ? "true" : "false");
}

void JsonWriter::Int(std::int64_t value) {
    char* out = Room(kNumberBytes + 1);
    if (needsComma_) *out++ = ',';
    End(std::to_chars(out, out + kNumberBytes, value).ptr);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    char* out = Room(kNumberBytes + 1);
    if (needsComma_) *out++ = ',';
    End(std::to_chars(out, out + kNumberBytes, value).ptr);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) return Null();
    char* out = Room(kNumberBytes + 1);
    if (needsComma_) *out++ = ',';
    // The library's own shortest form (grisu2, "%g"-like), so that the figures are its bytes.
    End(nlohmann::detail::to_chars(out, out + kNumberBytes, value));
}

void JsonWriter::Null() {
    Put("null");
}

void JsonWriter::String(std::string_view key, std::string_view text) {
    Key(key);
    String(text);
}

void JsonWriter::Bool(std::string_view key, bool value) {
    Key(key);
    Bool(value);
}

void JsonWriter::Int(std::string_view key, std::int64_t value) {
    Key(key);
    Int(value);
}

void JsonWriter::Unsigned(std::string_view key, std::uint64_t value) {
    Key(key);
    Unsigned(value);
}

void JsonWriter::Double(std::string_view key, double value) {
    Key(key);
    Double(value);
}

std::string JsonWriter::Take() {
    std::string taken = size_ > 0 ? std::string(data_.get(), size_) : std::string();
    size_ = 0;
    needsComma_ = false;
    return taken;
}

}  // namespace amort::web
