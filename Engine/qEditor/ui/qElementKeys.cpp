/*
 * Lists the keys of each element class once for both directions: the `ListKeys` templates write
 * the fields when `entry` is a `Writer` and fill them when it is a `Reader`. Where the directions
 * differ, overloads such as `ListStyle` and `ListImages` part them. `kTypes` ties the type name in
 * the file to the class and its two functions; `WriteElement` searches it by class, `ReadElement`
 * by name. The keys stand in the order of the file, and some formats are built from a field listed
 * before them, so moving a line can change what is read.
 */
#include "ui/qElementKeys.h"

#include "qEditorGlobals.h"
#include "qText.h"
#include "ui/qButtonStyleFile.h"
#include "ui/qElementDrawing.h"
#include "ui/qUIElements.h"

#include <algorithm>

using namespace layout;

namespace
{

const Text kName{"name"};
constexpr Flag kSafeMode{true};
constexpr Number kAlpha{1.0f};
constexpr Number kRounding{4.0f};
const Vector kFramePadding{{4.0f, 4.0f}};

/// Read like the bounds beside it, but written without quotes.
struct Speed : QuotedNumber<float>
{
    // Hides the `Write` of the base rather than overriding it, so it counts only where the format
    // is passed on as a `Speed`.
    static std::string Write(float speed) { return Number::Write(speed); }
};

// What is not read the way it is written.

void ListStyle(Writer& entry, const UIButtonStyle& style)
{
    entry.Table("style", Indent::Flush, [&](Writer& block) { WriteButtonStyle(block, style); });
}

void ListStyle(Reader& entry, UIButtonStyle& style)
{
    style = ReadButtonStyle(entry["style"]);
}

void ListStyle(Writer& entry, const UIElementStyle& style)
{
    ListStyle(entry, ToButtonStyle(style));
}

// Without a `style` table the element keeps the style it has. A table replaces all eight fields
// set below, even those it does not name, with what `ReadButtonStyle` gives. `checkMarkColor` is
// not among them and stays as it was.
void ListStyle(Reader& entry, UIElementStyle& style)
{
    if (!entry["style"].IsTable())
        return;
    const UIButtonStyle read = ReadButtonStyle(entry["style"]);
    style.bgColor = read.bgColor;
    style.accentColor = read.activeColor;
    style.textColor = read.textColor;
    // The button style holds this colour as floats: (1, 0.5, 0, 1) packs to 0xFF0080FF. This needs
    // `g_UIContext` to be set while a layout is read.
    style.borderColor = g_UIContext->ColorConvertFloat4ToU32(read.borderColor);
    style.alpha = read.alpha;
    style.rounding = read.cornerRounding;
    style.padding = read.padding.x;
    style.borderThickness = read.borderThickness;
}

void ListItems(Writer& entry, const UIComboBox& combo)
{
    entry.Table("items", Indent::Nested, [&](Writer& list) {
        for (const auto& [label, script] : combo.items)
            list.Line({}, "{ label = " + Text::Write(label) + ", script = " + Text::Write(script) + " }");
        list.KeepLastComma();
    });
}

// Without an `items` table the combo box keeps the items it has. Otherwise the list is replaced,
// and an item that lacks a label is called "Item".
void ListItems(Reader& entry, UIComboBox& combo)
{
    if (!entry["items"].IsTable())
        return;
    combo.items.clear();
    for (const lua::Value& item : entry["items"].Tables())
        combo.items.push_back({item["label"].AsString().value_or("Item"), item["script"].AsString().value_or("")});
    // `optionsCount` must have been read by now, which `ListKeys` sees to by listing it before the
    // items.
    combo.FitItemsToCount();
}

// Writes the length of the list itself, not the field `optionsCount`, so the count agrees with the
// items written after it: three items give 3 whatever the field holds.
void ListOptionsCount(Writer& entry, const UIComboBox& combo)
{
    entry.Key("optionsCount", combo.items.size(), Integer<std::size_t>{});
}

void ListOptionsCount(Reader& entry, UIComboBox& combo)
{
    entry.Key("optionsCount", combo.optionsCount, Integer<>{});
}

void ListImages(Writer& entry, const UIImage& image)
{
    entry.Table("imagePaths", Indent::Nested, [&](Writer& list) {
        for (const std::string& path : image.imagePaths)
            list.Key({}, path, Text{});
        list.KeepLastComma();
    });
}

// Appends to `imagePaths` without clearing it, so it expects a new image. `currentIndex` must have
// been read before: if it is 1, the loop looks up the texture of the second path, which Lua
// numbers 2.
void ListImages(Reader& entry, UIImage& image)
{
    const lua::Value paths = entry["imagePaths"];
    for (int i = 0, count = paths.Length(); i < count; ++i)
    {
        const std::string path = paths[i + 1].ToText();
        if (path.empty())
            continue;
        image.imagePaths.push_back(FileStem(path));
        if (i == image.currentIndex)
            image.currentTexture = FindUITexture(image.imagePaths.back());
    }
    image.RefreshTexture();
}

// The keys of each class, in the file's order.

void ListCommonKeys(auto& entry, UIElement& element, const std::string& defaultId)
{
    entry.Key("id", element.id, Text{defaultId});
    entry.Key("position", element.position, Vector{});
    entry.Key("size", element.size, Vector{});
}

void ListCaption(auto& entry, auto& element, const char* defaultLabel)
{
    entry.Key("label", element.label, Text{defaultLabel});
    entry.Key("script", element.script, Text{});
}

void ListFrameColors(auto& style, auto& element)
{
    style.Key("bgColor", element.bgColor, Color{});
    style.Key("textColor", element.textColor, Color{});
    style.Key("borderColor", element.borderColor, Color{});
}

// Takes the bounds as min and max but lists max first, as the file has them. Both must be of one
// type, from which the number format follows.
template <typename T>
void ListRange(auto& entry, T& min, T& max)
{
    entry.Key("max", max, QuotedNumber<T>{1});
    entry.Key("min", min, QuotedNumber<T>{0});
}

void ListKeys(auto& entry, UIButton& button)
{
    ListCaption(entry, button, "Button");
    entry.Key("tooltip", button.tooltip, Text{});
    entry.Key("safeMode", button.safeMode, kSafeMode);
    entry.Key("name", button.name, kName);
    ListStyle(entry, button.style);
}

void ListKeys(auto& entry, UICheckbox& checkbox)
{
    ListCaption(entry, checkbox, "Check");
    entry.Key("safeMode", checkbox.safeMode, kSafeMode);
    entry.Key("name", checkbox.name, kName);
    ListStyle(entry, checkbox.style);
}

void ListKeys(auto& entry, UILabel& label)
{
    entry.Key("text", label.text, Text{"Label"});
    entry.Key("script", label.script, Text{});
    entry.Key("name", label.name, kName);
    entry.Key("label", label.label, Text{"label"});
    // The look of a label is held in fields of its own, not in the inherited `style`, so
    // `ListStyle` does not fit here.
    entry.Table("style", Indent::Flush, [&](auto& style) {
        ListFrameColors(style, label);
        style.Key("alpha", label.alpha, kAlpha);
        style.Key("cornerRounding", label.cornerRounding, kRounding);
        style.RareKey("padding", label.padding, Vector{{4.0f, 2.0f}});
        style.KeepLastComma();
    });
}

void ListKeys(auto& entry, UISeparator& separator)
{
    entry.Key("name", separator.name, Text{"Separator"});
    entry.Table("style", Indent::Flush, [&](auto& style) {
        style.Key("color", separator.color, Color{});
        style.Key("alpha", separator.alpha, kAlpha);
        style.Key("thickness", separator.thickness, Number{1.0f});
        style.Key("padding", separator.padding, Number{2.0f});
        style.Key("vertical", separator.vertical, Flag{});
    });
}

void ListKeys(auto& entry, UIProgressBar& bar)
{
    entry.Key("script", bar.script, Text{});
    // The value sits in a cell behind a pointer, which must be set before the keys are listed.
    entry.Key("value", *bar.value, Number{0.5f});
    entry.Key("safeMode", bar.safeMode, kSafeMode);
    entry.Key("name", bar.name, kName);
    ListStyle(entry, bar.style);
}

void ListKeys(auto& entry, UIDragFloat& drag)
{
    ListCaption(entry, drag, "DragFloat");
    ListRange(entry, drag.min, drag.max);
    // The format is built from `drag.min` as it stands here, so `ListRange` has to come first: an
    // entry with a min of 2 and no value starts at 2, not at the minimum of a new element.
    entry.RareKey("value", *drag.value, QuotedNumber<float>{drag.min});
    entry.Key("speed", drag.speed, Speed{{0.1f}});
    entry.RareKey("safeMode", drag.safeMode, kSafeMode);
    entry.Key("name", drag.name, kName);
    entry.KeepLastComma();
}

void ListKeys(auto& entry, UIDragFloat3& drag)
{
    ListCaption(entry, drag, "DragFloat3");
    entry.Key("name", drag.name, kName);
    entry.Key("stateKey", drag.stateKey, Text{});
    entry.Key("safeMode", drag.safeMode, kSafeMode);
    entry.Key("value", *drag.value, FloatList{});
    entry.Table("style", Indent::Flush, [&](auto& style) {
        ListFrameColors(style, drag);
        style.Key("alpha", drag.alpha, kAlpha);
        style.RareKey("padding", drag.padding, kFramePadding);
        style.ShiftRight();
        style.Key("cornerRounding", drag.cornerRounding, kRounding);
        style.KeepLastComma();
    });
}

// One listing for both slider types. `T` selects the default label and the number format of the
// bounds and the value, and the value again falls back on the `min` just read.
template <typename T>
void ListKeys(auto& entry, UISlider<T>& slider)
{
    ListCaption(entry, slider, std::is_integral_v<T> ? "Int" : "Float");
    ListRange(entry, slider.min, slider.max);
    entry.Key("value", *slider.value, QuotedNumber<T>{slider.min});
    entry.RareKey("safeMode", slider.safeMode, kSafeMode);
    entry.RareKey("stateKey", slider.stateKey, Text{});
    entry.Key("name", slider.name, kName);
    entry.Table("style", Indent::Nested, [&](auto& style) {
        ListFrameColors(style, slider);
        style.Key("grabColor", slider.grabColor, Color{});
        style.Key("grabActiveColor", slider.grabActiveColor, Color{});
        style.Key("frameHoveredColor", slider.frameHoveredColor, Color{});
        style.Key("frameActiveColor", slider.frameActiveColor, Color{});
        style.Key("cornerRounding", slider.cornerRounding, kRounding);
        style.RareKey("padding", slider.padding, kFramePadding);
        style.Key("grabRounding", slider.grabRounding, Number{2.0f});
        style.Key("grabMinSize", slider.grabMinSize, Number{8.0f});
        style.Key("alpha", slider.alpha, kAlpha);
        style.Key("borderEnabled", slider.borderEnabled, Flag{true});
        style.Key("borderThickness", slider.borderThickness, Number{1.0f});
        style.Key("borderFlags", slider.borderFlags, Integer<>{ImDrawFlags_RoundCornersAll});
    });
}

void ListKeys(auto& entry, UIComboBox& combo)
{
    entry.Key("label", combo.label, Text{"ComboBox"});
    // The default is the label just read: with the label "Mode" and no name in the entry, scripts
    // find the combo box as "Mode".
    entry.Key("name", combo.name, Text{combo.label});
    entry.Key("enabled", combo.enabled, Flag{true});
    entry.Key("tooltip", combo.tooltip, Text{});
    entry.RareKey("safeMode", combo.safeMode, kSafeMode);
    entry.Key("selectedIndex", *combo.selectedIndex, Integer<>{});
    ListOptionsCount(entry, combo);
    entry.Table("style", Indent::Nested, [&](auto& style) {
        style.Key("bgColor", combo.bgColor, Integer<ImU32>{0xFF323232});
        style.Key("textColor", combo.textColor, Integer<ImU32>{0xFFFFFFFF});
        style.Key("cornerRounding", combo.cornerRounding, kRounding);
        style.Key("paddingX", combo.paddingX, Number{6.0f});
        style.Key("paddingY", combo.paddingY, Number{4.0f});
        style.Key("alpha", combo.alpha, kAlpha);
    });
    ListItems(entry, combo);
    entry.KeepLastComma();
}

void ListKeys(auto& entry, UIImage& image)
{
    entry.Key("label", image.label, Text{"Image"});
    entry.Key("name", image.name, Text{image.label});
    entry.Key("useAlpha", image.useAlpha, Flag{true});
    // Of the inherited style only the alpha is listed, and it stands in the entry itself, not in a
    // `style` table.
    entry.Key("alpha", image.style.alpha, kAlpha);
    entry.Key("autoplay", image.autoplay, Flag{true});
    entry.Key("loop", image.loop, Flag{true});
    entry.Key("switchInterval", image.switchInterval, Number{2.0f});
    entry.Key("fadeDuration", image.fadeDuration, Number{0.5f});
    entry.Key("currentIndex", image.currentIndex, Integer<>{});
    ListImages(entry, image);
}

void ListKeys(auto& entry, UIInputTextArea& area)
{
    entry.Key("label", area.label, Text{"Text Area"});
    entry.Key("text", *area.text, LongText{});
    entry.Key("script", area.script, Text{});
    entry.Key("name", area.name, Text{});
    entry.Key("safeMode", area.safeMode, kSafeMode);
    entry.Key("stateKey", area.stateKey, Text{});
    entry.Table("style", Indent::Nested, [&](auto& style) {
        ListFrameColors(style, area);
        style.Key("alpha", area.alpha, kAlpha);
        style.Key("cornerRounding", area.cornerRounding, kRounding);
        style.Key("padding", area.padding, Vector{});
    });
}

/// For the classes that have no settings of their own.
void ListKeys(auto& entry, UIElement& element)
{
    entry.RareKey("name", element.name, kName);
    entry.Key("safeMode", element.safeMode, kSafeMode);
}

struct ElementType
{
    std::string_view name;
    const std::type_info& elementClass;
    void (*write)(Writer&, UIElement&);
    std::unique_ptr<UIElement> (*read)(Reader&);
};

// Makes the table row of a class. `ListKeys` is chosen here from the overloads declared above, so
// one added below this point would be passed over for the one that takes a `UIElement`, without an
// error.
template <typename Element>
constexpr ElementType Type(std::string_view name)
{
    // The cast is unchecked. It holds because `WriteElement` picks the row by the exact class of
    // the element.
    const auto write = [](Writer& entry, UIElement& element) { ListKeys(entry, static_cast<Element&>(element)); };
    const auto read = [](Reader& entry) -> std::unique_ptr<UIElement> {
        auto element = std::make_unique<Element>();
        ListKeys(entry, *element);
        // The click action is a function and has no key in the file, so a button gets one here,
        // once its own keys are read.
        if constexpr (std::is_same_v<Element, UIButton>)
            element->CallScriptFunctionOnClick();
        return element;
    };
    return {name, typeid(Element), write, read};
}

// These names stand in saved files and are matched with case, so changing one makes `ReadElement`
// return null for entries saved before.
constexpr ElementType kTypes[] = {
    Type<UIButton>("button"),
    Type<UICheckbox>("checkbox"),
    Type<UILabel>("label"),
    Type<UISeparator>("Separator"),
    Type<UIProgressBar>("ProgressBar"),
    Type<UIDragFloat>("DragFloat"),
    Type<UIDragFloat3>("DragFloat3"),
    Type<UISliderInt>("SliderInt"),
    Type<UISliderFloat>("SliderFloat"),
    Type<UIComboBox>("ComboBox"),
    Type<UIImage>("Image"),
    Type<UIInputTextArea>("TextArea"),
    Type<Cross2DWindow>("cross_section"),
    Type<SceneObjectsElement>("scene_objects"),
};

} // namespace

void WriteElement(Writer& entry, UIElement& element)
{
    ListCommonKeys(entry, element, {});
    // Compares the exact class, so a class derived from a listed one needs a row of its own.
    const auto* type =
        std::ranges::find_if(kTypes, [&](const ElementType& row) { return row.elementClass == typeid(element); });
    if (type == std::end(kTypes))
        return entry.KeepLastComma();
    entry.Line("type", QuoteLuaString(type->name));
    type->write(entry, element);
}

std::unique_ptr<UIElement> ReadElement(const lua::Value& value, const std::string& defaultId)
{
    // A missing type becomes an empty text, which no row has. "Button" finds nothing either, since
    // the row says "button".
    const auto* type = std::ranges::find(kTypes, value["type"].AsString().value_or(""), &ElementType::name);
    if (type == std::end(kTypes))
        return nullptr;
    Reader entry(value);
    std::unique_ptr<UIElement> element = type->read(entry);
    // The common keys come last here, so while `type->read` runs, `id`, `position` and `size` are
    // still those of a new element.
    ListCommonKeys(entry, *element, defaultId);
    return element;
}
