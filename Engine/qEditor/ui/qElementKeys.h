#pragma once

// An element as an entry of the layout file. To make a new class of element savable, list its keys in
// qElementKeys.cpp and add it to the table of types there.

#include "ui/qElement.h"
#include "ui/qLayoutTables.h"

/// Of a class without a type, only the id and the geometry are written.
void WriteElement(layout::Writer& entry, UIElement& element);

/// Null when `value` is not a table with a known "type".
std::unique_ptr<UIElement> ReadElement(const lua::Value& value, const std::string& defaultId);
