/*
 * Runs one editor session, from the signal handlers through the main loop to shutdown, with models
 * requested before the loop starts.
 */
#include "qApplication.h"

#include "platform/qSignals.h"
#include "qCore.h"
#include "qEngine.h"
#include "qModelLoader.h"
#include "qRender.h"
#include "qTimeSystem.h"

extern "C" QAPPLICATION_API RunEditorFunction QuarnRunEditor;

void QuarnRunEditor(const RunOptions& options)
{
    InstallTerminationHandlers();

    Core core;
    if (options.mountArchives)
        core.InitCore();
    else
        TimeSystem::Init();

    // Declared after the core, so it is destroyed first, also when an exception unwinds.
    Engine engine;
    engine.Initialize();
    for (const std::filesystem::path& model : options.models)
        ModelLoader::Request(model.string());
    if (options.quitAfterFrames)
        SetFrameLimit(*options.quitAfterFrames);
    engine.RunApplication();
    engine.Shutdown();
}
