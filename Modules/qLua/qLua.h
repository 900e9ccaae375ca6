#pragma once

// Owning C++ wrappers over Lua 5.4. No other code touches the Lua stack.

#include "qLuaBinding.h"
#include "qLuaState.h"
#include "qLuaValue.h"
