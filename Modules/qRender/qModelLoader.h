#pragma once

#include <string>

class ModelObject;

/// Brings model files into the scene, one object a file, through the global model service.
namespace ModelLoader
{
/// Adds the model and frames the scene with the camera. A file that cannot be loaded, or holds no triangle, gives a
/// toast, a log line and null.
QRENDER_API ModelObject* LoadFromFile(const std::string& path);

/// Asks the user for one file and loads it.
QRENDER_API void InlineLoad();

/// Asks the user for any number of files and loads them.
QRENDER_API void InlineLoadMulti();
} // namespace ModelLoader
