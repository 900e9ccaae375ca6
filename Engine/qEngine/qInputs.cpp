/*
 * Gives every binding call an empty body, so no action passed in is stored or run.
 */
#include "qInputs.h"

Inputs inputKey;

Inputs::Inputs() = default;

Inputs::~Inputs() = default;

void Inputs::update(GLFWwindow*) {}

void Inputs::HoldKey(int, Action) {}

void Inputs::HoldMouseKey(int, Action) {}

void Inputs::PressKey(int, Action) {}

void Inputs::PressMouseButton(int, Action) {}
