#include "tools/qOrientTool.h"

#include "qModelGeometryAccess.h"
#include "qSceneEdits.h"

void LayOnFace(const SurfaceHit& hit)
{
    ModelObject& object = *hit.object;
    const PlacementEdit edit({&object});

    const glm::quat turn(hit.normal, glm::vec3(0.0f, -1.0f, 0.0f));
    const glm::vec3 middle = TightWorldBounds(GetMeshData(&object)).Center();
    object.setQuatRotation(turn * object.transform.getQuatRotation());
    object.set_Position(middle + turn * (object.transform.getPosition() - middle));

    const float lowest = TightWorldBounds(GetMeshData(&object)).min.y;
    object.set_Position(object.transform.getPosition() - glm::vec3(0.0f, lowest, 0.0f));
    edit.Commit();
}
