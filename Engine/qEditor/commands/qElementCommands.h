#pragma once

#include "qVectors.h"

#include <string>

// The panels' elements as graphs and the console see them.
//
// A name stands for the first element that has it, over all panels: `panelIndex` never narrows the search. An element
// of a class that does not fit counts as missing, which is no error. A number that is not finite is never stored.

/// What the numeric getters give for a missing element.
inline constexpr int kMissingElementValue = -9999;

// These ignore `panelIndex`.

/// The element's index within its panel, or -1.
QEDITOR_API int FindElementByName_Wrapper(const std::string& name, int panelIndex);

/// Of a float drag, either slider or a checkbox (1 or 0).
QEDITOR_API float GetElementValue_Wrapper(const std::string& name, int panelIndex);
QEDITOR_API bool SetElementValue_Wrapper(std::string name, int panelIndex, float newValue);

/// Of an integer slider only.
QEDITOR_API int GetElementInt_Wrapper(const std::string& name, int panelIndex);
/// Of the same classes as `SetElementValue_Wrapper`.
QEDITOR_API bool SetElementInt_Wrapper(std::string name, int panelIndex, int newValue);

/// Of a three-number drag. The getter reports a miss on standard error.
QEDITOR_API Vec3 GetElementValue_Vec3(std::string name, int panelIndex);
QEDITOR_API void SetElementValue_DragFloat3(Vec3 newValue, std::string name, int panelIndex);

// These find nothing unless `panelIndex` is that of some panel.

QEDITOR_API void SetLabelText(int panelIndex, std::string name, std::string newText);
QEDITOR_API std::string GetLabelText(int panelIndex, std::string name);
QEDITOR_API std::string GetTextFromTextArea(int panelIndex, std::string name);

/// Whether a text area holds more than white space.
QEDITOR_API bool HasAnyText(int panelIndex, std::string name);

/// Sets the opacity of a button or a label, from 0 to 1.
QEDITOR_API void SetElementVisible(int panelIndex, std::string name, float visible);

/// Of any element. Reports a miss on standard error.
QEDITOR_API Vec2 GetElementPosition_Wrapper(int panelIndex, std::string name);

/// Moves any element one frame's way toward `targetPos`, at `speed` units a second; without speed, all the way.
/// Reports a miss on standard error.
QEDITOR_API void SetElementPosition_Wrapper(int panelIndex, std::string name, Vec2 targetPos, float speed);

/// Moves a label one frame's way, bouncing within the amplitudes around where it stood at the first call.
QEDITOR_API void AnimateUILabel(int panelIndex, std::string name, float amplitudeX, float amplitudeY, float speed);

/// Shows a loaded UI texture in an image, in place of its slideshow's picture. False when anything named is missing.
QEDITOR_API bool SetImageTextureByName(const std::string& panelName, const std::string& elementName,
                                       const std::string& textureName);
