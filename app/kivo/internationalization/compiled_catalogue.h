#pragma once

#include <span>

// The catalogue's data files as tables compiled into the app: the build generates them
// from data/ (scripts/generate_catalogue.py), so a start reads and parses no file.
struct CompiledText {
    const char16_t* chars;  // nullptr: the language has no text for the key
    int size;               // in UTF-16 units
};

struct CompiledScreen {
    CompiledText name;
    int firstKey;  // the screen's keys are keys[firstKey, firstKey + keyCount)
    int keyCount;
};

struct CompiledCatalogue {
    std::span<const CompiledText> languages;  // the codes, in catalogue.json order
    std::span<const CompiledScreen> screens;  // in catalogue order
    std::span<const CompiledText> keys;       // every screen's keys, in order
    // For each entry of keys, one text per language: texts[key * languages.size() + language].
    std::span<const CompiledText> texts;
};

const CompiledCatalogue& compiledCatalogue();
