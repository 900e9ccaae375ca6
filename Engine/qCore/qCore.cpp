/*
 * Starts the clock, mounts the archives and then loads two configurations, both from disk rather
 * than from the archives.
 */
#include "qCore.h"

#include "qTimeSystem.h"
#include "qVirtualFileSystem.h"

void Core::InitCore()
{
    TimeSystem::Init();
    for (const char* archive : {"../Shaders.qdata", "../scripts.qdata", "../content.qdata", "../configs.qdata"})
        g_VFS.Mount(archive);
    programConfig.loadConfig("../configs/program_init.cfg");
    // The host must fill `CONFIG::PATHS` before this call.
    ConfigSystem::Get().loadConfig("settings", CONFIG::PATHS.settings);
}

void Core::Shutdown() {}

void Core::UpdateTime() {}
