#pragma once

#include <imgui.h>

#include <functional>
#include <memory>
#include <string>

class IUIContext;

/// The colours and metrics that every element and every panel carries. Colours are packed as 0xAABBGGRR.
struct UIElementStyle
{
    ImU32 bgColor = 0xFF3C3C3C;
    ImU32 borderColor = 0xFFC8C8C8;
    ImU32 accentColor = 0xFF64C864;
    ImU32 checkMarkColor = 0xFFFFFFFF;
    ImU32 textColor = 0xFFFFFFFF;
    float borderThickness = 2.0f;
    float rounding = 4.0f;
    float padding = 4.0f;
    float alpha = 1.0f;
};

/// Receives the id of an element that the user picked. May be empty.
using SelectCallback = std::function<void(const std::string&)>;

/// A widget that a designer places on a panel.
///
/// Layout files and scripts write the fields directly, so drawing accepts any number or text in them.
class UIElement
{
public:
    virtual ~UIElement() = default;

    /// Draws into the current window at `origin + position * scale`, with the size `size * scale`.
    virtual void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) = 0;

    /// Advances what changes with time. An element that has such state calls this from its own `Draw`.
    virtual void Update() {}

    /// A new element of the same class with every field of this one, the same `id` included, but not selected; a class
    /// says what else its clone does not share.
    [[nodiscard]] virtual std::unique_ptr<UIElement> Clone() const = 0;

    /// The UI id scope that the element is drawn under.
    virtual const std::string& GetId() const { return id; }

    /// Draws the element's inspector.
    virtual void DrawProperties(IUIContext* ui) = 0;

    /// The style block that the class offers for editing from outside, or null.
    virtual UIElementStyle* GetStyle() { return nullptr; }

    std::string id;       ///< Handed to the element's script.
    ImVec2 position;      ///< Of the top-left corner within the window, unscaled.
    ImVec2 size;          ///< Unscaled.
    bool safeMode = true; ///< The script runs only while a scene object is selected.
    UIElementStyle style;
    std::string name;      ///< What scripts find the element by.
    bool selected = false; ///< Drawn with an outline.

protected:
    UIElement() = default;
    UIElement(const UIElement&) = default;
    UIElement& operator=(const UIElement&) = default;
};

/// A copy of `source` made by its class's copy constructor, so that every field comes along, one added later too,
/// less what no two elements may share: the copy is not selected. A class whose copy must not share more (a value
/// cell, an action bound to the source) resets that after this.
template <typename Element>
[[nodiscard]] std::unique_ptr<Element> CopyElement(const Element& source)
{
    auto copy = std::make_unique<Element>(source);
    copy->selected = false;
    return copy;
}

/// Gives a copy the `name` and `safeMode` of a new element, so that scripts do not find it by its source's name and
/// its script waits for a selection until the designer says otherwise.
inline void ForgetNameAndSafeMode(UIElement& copy)
{
    copy.name.clear();
    copy.safeMode = true;
}
