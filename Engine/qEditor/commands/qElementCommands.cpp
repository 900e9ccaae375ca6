/*
 * Lets graphs and the console read, write, move and animate panel elements by name. A call looks
 * its element up afresh and casts it to the class it needs, so a missing element and one of the
 * wrong class end the same way. SetElementPosition_Wrapper and AnimateUILabel advance by the
 * frame's delta time and are meant to be called once a frame. Only the animation keeps state
 * between calls, under the label's id.
 */
#include "commands/qElementCommands.h"

#include "commands/qPanelCommands.h"
#include "qText.h"
#include "qTextureBridge.h"
#include "qTimeSystem.h"
#include "qVectorMath.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <unordered_map>

namespace
{

constexpr auto kMissing = static_cast<float>(kMissingElementValue);
constexpr float kArrivalDistance = 0.001f;
constexpr float kHighestLabelY = 15.0f;

// Where a label stood when its animation began, and its present velocity in units a second. The
// base stays fixed, so the bounds do not drift along with the label.
struct Bounce
{
    ImVec2 base;
    ImVec2 velocity;
};

/// By the label's id.
std::unordered_map<std::string, Bounce> g_bounces;

bool IsPanelIndex(int index)
{
    return index >= 0 && index < std::ssize(panels);
}

template <typename Element = UIElement>
Element* Find(const std::string& name)
{
    int panel = 0;
    int element = 0;
    if (!FindElementByName(name, panel, element))
        return nullptr;
    // The cast gives null for another class. The search does not go on to a later element of the
    // same name that would fit.
    return dynamic_cast<Element*>(panels[panel].elements[element].get());
}

template <typename Element = UIElement>
Element* Find(int panelIndex, const std::string& name)
{
    return IsPanelIndex(panelIndex) ? Find<Element>(name) : nullptr;
}

UIElement* FindOrReport(const char* caller, int panelIndex, const std::string& name)
{
    UIElement* element = Find(panelIndex, name);
    // A bad index also makes the lookup give null, so it is tested first to report the right
    // cause.
    if (!IsPanelIndex(panelIndex))
        std::cerr << '[' << caller << "] Invalid panel index: " << panelIndex << std::endl;
    else if (!element)
        std::cerr << '[' << caller << "] Element not found: " << EscapeControlCharacters(name) << " in panel "
                  << panelIndex << std::endl;
    return element;
}

/// Takes a double, which holds every int and every float exactly.
bool SetNumber(UIElement* element, double value)
{
    // Must precede the casts: std::clamp lets a NaN through, and converting one to int is
    // undefined. A null element fails every cast below and so ends in false.
    if (!std::isfinite(value))
        return false;
    // The slider's value is clamped as a double, since INT_MAX as a float rounds up to 2147483648,
    // which an int cannot hold. So 3e9 becomes INT_MAX, and 2.7 is cut to 2.
    if (auto* floatEditor = dynamic_cast<UIValueElement<float>*>(element))
        *floatEditor->value = static_cast<float>(value);
    else if (auto* slider = dynamic_cast<UISliderInt*>(element))
        *slider->value = static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
    else if (auto* checkbox = dynamic_cast<UICheckbox*>(element))
        *checkbox->value = value != 0.0;
    else
        return false;
    return true;
}

void MoveTo(UIElement& element, const glm::vec2& position)
{
    // Both movers write through here, so a NaN or infinity from a target, speed or amplitude that
    // reaches the sum leaves the element where it is.
    if (AllFinite(position))
        element.position = {position.x, position.y};
}

float WithRandomSign(float value)
{
    return std::rand() % 2 == 0 ? value : -value;
}

/// One frame's move along one axis. It stops at a bound and turns `velocity` around.
float BounceBetween(float low, float high, float position, float& velocity)
{
    // With bounds 0 and 100, position 98, velocity 300 and a frame of 0.01 s, the position reaches
    // 101, so 100 is returned and the velocity becomes -300. The sign is set outright rather than
    // flipped, so a label that starts outside its bounds heads back in.
    position += velocity * static_cast<float>(TimeSystem::DeltaTime());
    if (position < low)
        velocity = std::abs(velocity);
    else if (position > high)
        velocity = -std::abs(velocity);
    // The lower bound wins where the two cross, or the label would jump between them.
    return std::max(std::min(position, high), low);
}

} // namespace

int FindElementByName_Wrapper(const std::string& name, int panelIndex)
{
    int element = -1;
    // The parameter only gives the search room for the panel it finds, so the caller learns the
    // element's index but not its panel.
    FindElementByName(name, panelIndex, element);
    return element;
}

float GetElementValue_Wrapper(const std::string& name, int)
{
    const UIElement* element = Find(name);
    if (const auto* floatEditor = dynamic_cast<const UIValueElement<float>*>(element))
        return *floatEditor->value;
    // A float cannot hold every int beyond 2^24: 16777217 comes out as 16777216.
    // GetElementInt_Wrapper gives the exact value.
    if (const auto* slider = dynamic_cast<const UISliderInt*>(element))
        return static_cast<float>(*slider->value);
    if (const auto* checkbox = dynamic_cast<const UICheckbox*>(element))
        return *checkbox->value ? 1.0f : 0.0f;
    return kMissing;
}

bool SetElementValue_Wrapper(std::string name, int, float newValue)
{
    return SetNumber(Find(name), newValue);
}

int GetElementInt_Wrapper(const std::string& name, int)
{
    const auto* slider = Find<UISliderInt>(name);
    return slider ? *slider->value : kMissingElementValue;
}

bool SetElementInt_Wrapper(std::string name, int, int newValue)
{
    return SetNumber(Find(name), newValue);
}

Vec3 GetElementValue_Vec3(std::string name, int)
{
    const UIElement* element = Find(name);
    if (const auto* drag = dynamic_cast<const UIDragFloat3*>(element))
    {
        const auto [x, y, z] = *drag->value;
        return {x, y, z};
    }
    std::cerr << "[GetElementValue_Vec3] Element " << (element ? "is not a UIDragFloat3: " : "not found: ")
              << EscapeControlCharacters(name) << '\n';
    return {kMissing, kMissing, kMissing};
}

void SetElementValue_DragFloat3(Vec3 newValue, std::string name, int)
{
    auto* drag = Find<UIDragFloat3>(name);
    // One component that is not finite refuses the whole vector, so old and new numbers never mix.
    if (drag && AllFinite(ToGlm(newValue)))
        *drag->value = {newValue.x, newValue.y, newValue.z};
}

void SetLabelText(int panelIndex, std::string name, std::string newText)
{
    if (auto* label = Find<UILabel>(panelIndex, name))
        label->text = std::move(newText);
}

std::string GetLabelText(int panelIndex, std::string name)
{
    const auto* label = Find<UILabel>(panelIndex, name);
    return label ? label->text : "";
}

std::string GetTextFromTextArea(int panelIndex, std::string name)
{
    const auto* area = Find<UIInputTextArea>(panelIndex, name);
    return area ? *area->text : "";
}

bool HasAnyText(int panelIndex, std::string name)
{
    return !Trim(GetTextFromTextArea(panelIndex, std::move(name))).empty();
}

void SetElementVisible(int panelIndex, std::string name, float visible)
{
    // std::clamp hands a NaN back unchanged, so it has to be turned away first.
    if (std::isnan(visible))
        return;
    const float alpha = std::clamp(visible, 0.0f, 1.0f);
    UIElement* element = Find(panelIndex, name);
    if (auto* button = dynamic_cast<UIButton*>(element))
        button->style.alpha = alpha;
    else if (auto* label = dynamic_cast<UILabel*>(element))
        label->alpha = alpha;
}

Vec2 GetElementPosition_Wrapper(int panelIndex, std::string name)
{
    const UIElement* element = FindOrReport("GetElementPosition_Wrapper", panelIndex, name);
    return element ? Vec2{element->position.x, element->position.y} : Vec2{kMissing, kMissing};
}

void SetElementPosition_Wrapper(int panelIndex, std::string name, Vec2 targetPos, float speed)
{
    UIElement* element = FindOrReport("SetElementPosition_Wrapper", panelIndex, name);
    if (!element)
        return;

    const glm::vec2 position(element->position.x, element->position.y);
    const glm::vec2 way = ToGlm(targetPos) - position;
    const float distance = std::hypot(way.x, way.y);
    const float step = static_cast<float>(TimeSystem::DeltaTime()) * speed;
    // Arrival is decided first because the other branch divides by the distance, which may be
    // zero. From (0, 0) toward (30, 40) the distance is 50; at speed 100 and 0.1 s the step is 10,
    // which leads to (6, 8). A step of 50 or more lands on the target instead of passing it.
    const bool arrives = distance < kArrivalDistance || speed <= 0.0f || step >= distance;
    MoveTo(*element, arrives ? ToGlm(targetPos) : position + way / distance * step);
}

void AnimateUILabel(int panelIndex, std::string name, float amplitudeX, float amplitudeY, float speed)
{
    auto* label = Find<UILabel>(panelIndex, name);
    if (!label || !std::isfinite(speed))
        return;
    // The speed counts only at the first call for a label; later calls go on with the stored
    // velocity. The amplitudes are read afresh each time.
    if (!g_bounces.contains(label->id))
        g_bounces[label->id] = {label->position, {WithRandomSign(speed), WithRandomSign(speed)}};

    auto& [base, velocity] = g_bounces[label->id];
    // With base 20 and amplitude 10 the range is 15 to 30, not 10 to 30. With base 5 and amplitude
    // 4 the bounds cross, at 15 and 9, and BounceBetween holds the label at 15.
    const float top = std::max(base.y - amplitudeY, kHighestLabelY);
    MoveTo(*label, {BounceBetween(base.x - amplitudeX, base.x + amplitudeX, label->position.x, velocity.x),
                    BounceBetween(top, base.y + amplitudeY, label->position.y, velocity.y)});
}

bool SetImageTextureByName(const std::string& panelName, const std::string& elementName, const std::string& textureName)
{
    // A missing panel gives index -1, which Find turns into null.
    UIElement* element = Find(FindPanelByName_Wrapper(panelName), elementName);
    auto* image = dynamic_cast<UIImage*>(element);
    if (element && !image)
        std::cerr << "[SetImageTextureByName] Element is not UIImage: " << EscapeControlCharacters(elementName) << '\n';

    // Looked up with find, because operator[] would add an entry for an unknown name. The image is
    // not touched until both it and the texture are found.
    const auto texture = SRV_TEXTURE::loadedTextures.find(textureName);
    if (!image || texture == SRV_TEXTURE::loadedTextures.end())
        return false;
    image->currentTexture = texture->second;
    image->currentIndex = image->previousIndex = -1;
    image->switchTimer = image->fadeTimer = 0.0f;
    image->fading = false;
    return true;
}
