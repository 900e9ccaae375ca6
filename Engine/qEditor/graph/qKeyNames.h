#pragma once

#include "ui/qUIKeys.h"

#include <string>
#include <unordered_map>

/// The keys that a KeyPress node can watch, by the name in its "key" property. Case counts.
const std::unordered_map<std::string, UIKey>& GetKeyNameMap();
