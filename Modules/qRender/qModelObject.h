#pragma once

#include "qComponent.h"
#include "qStaticMesh.h"

#include <string>

/// Names a scene object for good: ids count up from 1 and are never reused. Keep ids, not pointers, across frames.
using ObjectId = int;
inline constexpr ObjectId kNoObject = 0;

/// A model placed in the scene.
class QRENDER_API ModelObject
{
public:
    ModelObject(const std::string& name, StaticMesh mesh);
    ModelObject(const ModelObject&) = delete;
    ModelObject& operator=(const ModelObject&) = delete;

    ObjectId getID() const { return m_id; }
    const std::string& getName() const { return transform.getObjectName(); }

    // Each setter refreshes the model matrix, and ignores a value that is not finite.
    void set_Position(const glm::vec3& position);
    void setRotation(const glm::vec3& degrees);
    void setQuatRotation(const glm::quat& rotation);
    void setScale(const glm::vec3& scale);

    /// Needed only after changing `transform` directly.
    void updateModelMatrix();
    const glm::mat4& getModelMatrix() const { return m_modelMatrix; }
    /// Holds the whole object, though not tightly once it is turned.
    Bounds getWorldBounds() const { return model.getMesh()->getBounds().Transformed(m_modelMatrix); }

    Component transform;
    Model model;
    int materialIndex = -1; ///< Into `materialManager`; any other value gives a plain grey.
    float opacity = 1.0f;   ///< The bar of the scene list; drawn clamped to 0..1.
    bool visible = true;
    bool hiddenFromList = false;
    bool highlighted = false; ///< Drawn as selected. Whoever owns the selection keeps it up to date.

private:
    ObjectId m_id;
    glm::mat4 m_modelMatrix{1.0f};
};
