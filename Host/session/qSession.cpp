/*
 * Runs one session from the signal handlers to engine shutdown, handing each model to the loader
 * once the engine is initialized and before the main loop starts.
 */
#include "qSession.h"

#include "platform/qSignals.h"
#include "qCore.h"
#include "qEngine.h"
#include "qModelLoader.h"
#include "qRender.h"
#include "qTimeSystem.h"

extern "C" QSESSION_API RunSessionFunction QuarnRunSession;

void QuarnRunSession(const SessionOptions& options)
{
    InstallTerminationHandlers();

    Core core;
    if (options.mountArchives)
        core.InitCore();
    else
        TimeSystem::Init();

    // Declared after the core, so that unwinding destroys it first.
    Engine engine;
    engine.Initialize();
    for (const std::filesystem::path& model : options.models)
        ModelLoader::LoadFromFile(model.string());
    if (options.quitAfterFrames)
        SetFrameLimit(*options.quitAfterFrames);
    engine.RunApplication();
    engine.Shutdown();
}
