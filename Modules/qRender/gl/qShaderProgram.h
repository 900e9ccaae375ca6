#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

struct ShaderSource
{
    const char* name;
    const char* vertex;
    const char* fragment;
};

/// An OpenGL program, compiled on first use from the workspace's `Shaders/<name>.vert` and `.frag` or, where those
/// are missing or broken, from the built-in text.
class ShaderProgram
{
public:
    explicit ShaderProgram(const ShaderSource& builtIn) : m_builtIn(builtIn) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    const char* Name() const { return m_builtIn.name; }

    /// Compiles it anew. On failure the compiler's message is logged and the old program stays.
    bool Reload();
    /// Throws `std::runtime_error` when not even the built-in text compiles.
    void Use();

    // For the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat3& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    bool Link(const char* vertex, const char* fragment);

    ShaderSource m_builtIn;
    unsigned int m_program = 0;
};
