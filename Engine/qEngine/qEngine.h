#pragma once

/// What a host program drives: construct, `Initialize`, `RunApplication`, `Shutdown`, destroy, all on one thread.
/// The state behind it belongs to the library, so a process has one engine.
///
/// What goes wrong beyond repair (no display, a missing variable) leaves `Initialize` or `RunApplication` as an
/// exception. The engine can be destroyed safely afterwards.
class QENGINE_API Engine
{
public:
    Engine();

    /// Destroys the editor, does what `Shutdown` does, and stops the loader threads.
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Starts the resource services, the renderer and the editor from the files of the working directory.
    /// It does not start the clock: that is the host's call to `Core::InitCore` or `TimeSystem::Init`.
    void Initialize();

    /// Runs frames until the window closes.
    void RunApplication();

    /// Hands `materialManager` the materials that the loader thread has finished. Each frame calls it.
    void Update();

    /// Destroys the renderer. A second call does nothing.
    void Shutdown();

private:
    [[maybe_unused]] void* m_reserved = nullptr; ///< Hosts allocate the object, so its size is part of the interface.
};
