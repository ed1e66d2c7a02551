#pragma once

#include <span>

namespace orv {

// The topics the settings are grouped by: one per settings window, the class extras together.
enum class SettingTopic { Hunting, Character, ClassExtras, Cubing, Runewords, Mule };

// What a setting's value is, as the bot reads it.
enum class SettingKind {
    Switch,       // one of two whole lines (`KEY = 0xF;` / `KEY = 0;`, an item line and its
                  // commented-out copy, an object field's `name: false,` / `name: true,`)
    TrueFalse,    // `true` or `false`
    WholeNumber,  // an integer (decimal, or hex as the bot allows)
    NumberOrText, // a number or a quoted name: a golem by number or "Clay", a count or "max"
    Text,         // a quoted string
    PushList,     // a list built by `KEY.push(VALUE);` lines
    Array,        // a [ ] literal
    Object,       // a { } literal
};

// What a window lets the user type, and the range the bot makes sense of.
struct SettingLimits {
    int longest = 0;              // the most characters a window takes; 0 for any number
    const char* notice = nullptr; // what the window says past that, in "orv::ValueField"
    bool bounded = false;         // minimum and maximum hold
    long long minimum = 0;
    long long maximum = 0;
    bool numberItems = false; // a list of numbers only (skill numbers, an inventory row)
};

// One known setting, as the catalog's tables write it. Every text is static: the windows' own
// tables refer to an entry by its id and take its key, lines and label from it.
struct SettingEntry {
    SettingTopic topic;
    SettingKind kind;
    // The key as the bot reads it, normalized ("Config.HealHP", "Scripts.Baal",
    // "Config.Inventory[0]"); for the mule's object its field's name ("muleProfile").
    const char* key;
    // What the setting is called (Korean source) and the translation context it is shown
    // through; nullptr when no window names it.
    const char* label = nullptr;
    const char* context = nullptr;
    // How a window cuts the value: the text before it and the terminator after it. nullptr:
    // "KEY = " and ";".
    const char* prefix = nullptr;
    const char* terminator = nullptr;
    // A switch's two lines. For a TrueFalse setting left nullptr: "KEY = false;" and
    // "KEY = true;".
    const char* falseLine = nullptr;
    const char* trueLine = nullptr;
    SettingLimits limits = {};
    // The value of the stock script, where it is known.
    const char* stock = nullptr;
    // What the windows' tables call the entry when the key names several (the gamble items all
    // push to one list); nullptr: the key.
    const char* id = nullptr;
};

// A list of lines a window adds and removes below a marker line, up to its terminator.
struct ListEntry {
    SettingTopic topic;
    const char* label; // what steps call the list ("큐빙"), in context
    const char* context;
    const char* marker;
    const char* terminator;
    const char* lineKey; // a complete line begins with it and ends with lineEnd
    const char* lineEnd;
};

// The tables, one per topic (catalog/<topic>.cpp).
namespace catalog {
std::span<const SettingEntry> huntingSettings();
std::span<const SettingEntry> characterSettings();
std::span<const SettingEntry> classSettings();
std::span<const SettingEntry> lineListSettings();
std::span<const ListEntry> lineLists();
std::span<const SettingEntry> muleSettings();
} // namespace catalog

} // namespace orv
