/*
 * Lets code compile and bind a GPU program and set its uniforms by name without knowing the
 * graphics API behind it. The class holds no state, so what a failed compile or an unknown name
 * leads to is up to the implementation. The glm types are only forward-declared, which is enough
 * for references; a caller that builds a value needs the full glm header.
 */
#pragma once

#include <glm/fwd.hpp>

#include <string>

/// A GPU program with named uniforms, for a renderer to implement.
class QCORE_API Shader
{
public:
    // Lets an implementation be deleted through a `Shader` pointer.
    virtual ~Shader() = default;

    virtual bool compile(const std::string& vertexSource, const std::string& fragmentSource) = 0;
    virtual bool isValid() const = 0;
    virtual unsigned int getID() const = 0;
    virtual void bind() const = 0;
    virtual void unbind() const = 0;

    virtual bool hasUniform(const std::string& name) const = 0;
    virtual void setBool(const std::string& name, bool value) = 0;
    virtual void setInt(const std::string& name, int value) = 0;
    virtual void setUInt(const std::string& name, unsigned int value) = 0;
    virtual void setFloat(const std::string& name, float value) = 0;
    virtual void setVec2(const std::string& name, const glm::vec2& value) = 0;
    virtual void setVec3(const std::string& name, const glm::vec3& value) = 0;
    virtual void setVec4(const std::string& name, const glm::vec4& value) = 0;
    virtual void setMat2(const std::string& name, const glm::mat2& value) = 0;
    virtual void setMat3(const std::string& name, const glm::mat3& value) = 0;
    virtual void setMat4(const std::string& name, const glm::mat4& value) = 0;
    virtual void setSampler(const std::string& name, int textureUnit) = 0;
};
