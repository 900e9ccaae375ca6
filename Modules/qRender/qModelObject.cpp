/*
 * Keeps an object's cached model matrix in step with its transform: each setter skips values that
 * are not finite, then rebuilds the matrix.
 */
#include "qModelObject.h"

#include "qVectorMath.h"

namespace
{

// Incremented before use, so the first object already differs from `kNoObject`.
ObjectId g_lastObjectId = kNoObject;

} // namespace

ModelObject::ModelObject(const std::string& name, StaticMesh mesh) : model(std::move(mesh)), m_id(++g_lastObjectId)
{
    transform.setObjectName(name);
    transform.setID(m_id);
}

void ModelObject::set_Position(const glm::vec3& position)
{
    if (AllFinite(position))
        transform.setPosition(position);
    updateModelMatrix();
}

void ModelObject::setRotation(const glm::vec3& degrees)
{
    if (AllFinite(degrees))
        transform.setRotation(degrees);
    updateModelMatrix();
}

void ModelObject::setQuatRotation(const glm::quat& rotation)
{
    // One NaN or infinite component makes the length so too.
    if (AllFinite(glm::length(rotation)))
        transform.setQuatRotation(rotation);
    updateModelMatrix();
}

void ModelObject::setScale(const glm::vec3& scale)
{
    if (AllFinite(scale))
        transform.setScale(scale);
    updateModelMatrix();
}

void ModelObject::updateModelMatrix()
{
    m_modelMatrix = transform.getTransform();
}
