/*
 * Builds one table from key names to `UIKey` values on the first call and hands out that same
 * constant table from then on.
 */
#include "graph/qKeyNames.h"

const std::unordered_map<std::string, UIKey>& GetKeyNameMap()
{
    static const auto keysByName = [] {
        std::unordered_map<std::string, UIKey> keys = {
            {"Space", UIKey::Space},          {"Enter", UIKey::Enter},          {"Tab", UIKey::Tab},
            {"Escape", UIKey::Escape},        {"Up", UIKey::UpArrow},           {"Down", UIKey::DownArrow},
            {"Left", UIKey::LeftArrow},       {"Right", UIKey::RightArrow},     {"Left Ctrl", UIKey::LeftCtrl},
            {"Right Ctrl", UIKey::RightCtrl}, {"Left Shift", UIKey::LeftShift}, {"Right Shift", UIKey::RightShift},
            {"Left Alt", UIKey::LeftAlt},     {"Right Alt", UIKey::RightAlt},
        };
        // Counts on `UIKey` numbering its letters without gaps: 'C' becomes the value of
        // `UIKey::A` plus 2.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            keys[std::string(1, letter)] = static_cast<UIKey>(static_cast<int>(UIKey::A) + letter - 'A');
        return keys;
    }();
    return keysByName;
}
