#include "qCoreGlobals.h"

#include "qConfig.h"
#include "qLogger.h"
#include "qNodeSupport.h"
#include "qUndoManager.h"
#include "qVirtualFileSystem.h"

#include <iostream> // Makes the standard streams outlive LOG.

// One file fixes the order: built from the top, destroyed from the bottom. Pools and undo commands are other
// people's code and may log as they go, so they stay below LOG.
ConsoleCommands::CommandTable g_registeredCommands;
ConfigPaths CONFIG::PATHS;
std::vector<NodeTemplateMetadata> templateLibrary;
Logger<double> LOG;
PooledInstanceRegistry::Storage g_pooledInstances;
VarRegistry g_varRegistry;
CommandUndoRedoManager g_undoManager;
VirtualFileSystem g_VFS;
