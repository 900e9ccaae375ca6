#pragma once

#include "qConfig.h"

/// Start-up of the core services, for a host that ships packed archives.
class QCORE_API Core
{
public:
    /// Starts the clock, mounts the four standard archives from the parent folder and loads the program's settings.
    /// An archive that cannot be mounted is reported and skipped.
    void InitCore();

    /// These do nothing: the frame loop advances the clock, and the archives stay mounted until qCore is unloaded.
    void Shutdown();
    void UpdateTime();

    ConfigManager programConfig; ///< "../configs/program_init.cfg", after `InitCore`.
};
