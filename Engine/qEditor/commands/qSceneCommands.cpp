#include "commands/qSceneCommands.h"

#include "qMaterialManager.h"
#include "qModelGeometryAccess.h"
#include "qScene.h"
#include "qSelectionManager.h"

namespace
{

void SetMaterialForAllBut(const ModelObject* spared, const std::string& materialName)
{
    const int index = materialManager.getMaterialIndex(materialName);
    if (index < 0)
        return;
    for (const std::shared_ptr<ModelObject>& object : g_scene.GetObjects())
    {
        if (object.get() != spared)
            object->materialIndex = index;
    }
}

} // namespace

int GetPolygonCount()
{
    const ModelObject* object = GetSelectedMeshData().object;
    return object ? object->model.GetTotalTriangleCount() : 0;
}

int GetVertexCount()
{
    const auto* vertices = GetSelectedMeshData().vertices;
    return vertices ? static_cast<int>(vertices->size()) : 0;
}

int GetIndexCount()
{
    const auto* indices = GetSelectedMeshData().indices;
    return indices ? static_cast<int>(indices->size()) : 0;
}

void SetMaterialIndex(int index)
{
    if (ModelObject* object = GetSelectedMeshData().object)
        object->materialIndex = index;
}

void SetMaterialByName(std::string materialName)
{
    const int index = materialManager.getMaterialIndex(materialName);
    if (index >= 0)
        SetMaterialIndex(index);
}

void SetMaterialForAllObjectsByName(std::string materialName)
{
    SetMaterialForAllBut(nullptr, materialName);
}

void SetMaterialForAllExceptSelected(std::string materialName)
{
    SetMaterialForAllBut(g_SelectionManager.selectedObject, materialName);
}

void SelectedAll()
{
    SelectAllStaticObjects();
}
