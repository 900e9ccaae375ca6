#pragma once

// Every element class that a panel can hold.

#include "ui/qBasicWidgets.h"
#include "ui/qButton.h"
#include "ui/qComboBox.h"
#include "ui/qElement.h"
#include "ui/qImage.h"
#include "ui/qSceneElements.h"
#include "ui/qValueWidgets.h"
