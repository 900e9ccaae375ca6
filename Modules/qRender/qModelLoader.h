#pragma once

#include <string>

/// Brings model files into the scene, one object a file, through the global model service. Nothing here waits for an
/// import or a dialog: the loader threads import, and each frame takes what has finished.
namespace ModelLoader
{
/// Has the model imported in the background. `AddReadyModels` puts it into the scene once it has loaded.
QRENDER_API void Request(const std::string& path);

/// Puts the requested models that have finished into the scene, each as soon as it has, so that a slow one holds up
/// no other; those that finish together go in the order they were asked for. Each is one object of its triangles,
/// framed by the camera. A file that failed, or holds no triangle, gives a toast that says why,
/// and a log line. Shows the progress while models are loading, and takes the files chosen in a dialog. Each frame
/// calls it before the scene is drawn.
QRENDER_API void AddReadyModels();

/// Whether a request or a dialog is still open.
QRENDER_API bool IsBusy();

/// Forgets the requests and the dialog that are open; their results are dropped.
QRENDER_API void DropRequests();

/// Asks the user for one file and requests it. While a dialog is open, this does nothing.
QRENDER_API void InlineLoad();

/// Asks the user for any number of files and requests them, in the order the dialog gives them. While a dialog is
/// open, this does nothing.
QRENDER_API void InlineLoadMulti();
} // namespace ModelLoader
