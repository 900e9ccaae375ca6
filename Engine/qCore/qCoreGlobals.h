#pragma once

#include "qConsoleCommands.h"
#include "qPooledInstanceRegistry.h"
#include "qVariableRegistry.h"

// The globals that other libraries reach only through functions. Private to qCore.
extern ConsoleCommands::CommandTable g_registeredCommands;
extern PooledInstanceRegistry::Storage g_pooledInstances;
extern VarRegistry g_varRegistry;
