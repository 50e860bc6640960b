#include "web/module/BrowserProgressStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace amort::web {

namespace {

// Keys of this app only, so that Clear leaves the rest of the origin's storage alone.
constexpr const char* kPrefix = "amortissements.";

// The bodies are JavaScript, which the formatter would take for C++.
// clang-format off
// A copy of the text kept under the key (malloc'd UTF-8, freed by the caller), or null.
EM_JS(char*, amort_storage_read, (const char* key), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(key));
        // The store writes C strings, never a NUL: an entry holding one is not the store's, and
        // read as a C string it would pass for the text before it.
        if (value === null || value.includes(String.fromCharCode(0))) return 0;
        const size = lengthBytesUTF8(value) + 1;
        const text = _malloc(size);
        stringToUTF8(value, text, size);
        return text;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, amort_storage_write, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    } catch (e) {
    }
});

EM_JS(void, amort_storage_clear, (const char* prefix), {
    try {
        const start = UTF8ToString(prefix);
        const storage = window.localStorage;
        const mine = [];
        for (let i = 0; i < storage.length; ++i) {
            const key = storage.key(i);
            if (key !== null && key.startsWith(start)) mine.push(key);
        }
        for (const key of mine) storage.removeItem(key);
    } catch (e) {
    }
});

// clang-format on

std::string Prefixed(std::string_view key) {
    return kPrefix + std::string(key);
}

}  // namespace

std::optional<std::string> BrowserProgressStore::Read(std::string_view key) {
    const std::unique_ptr<char, void (*)(void*)> text(amort_storage_read(Prefixed(key).c_str()),
                                                      std::free);
    if (!text) return std::nullopt;
    return std::string(text.get());
}

void BrowserProgressStore::Write(std::string_view key, std::string_view value) {
    amort_storage_write(Prefixed(key).c_str(), std::string(value).c_str());
}

void BrowserProgressStore::Clear() {
    amort_storage_clear(kPrefix);
}

}  // namespace amort::web
