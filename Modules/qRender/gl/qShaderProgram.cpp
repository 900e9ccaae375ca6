#include "gl/qShaderProgram.h"

#include "qFileAccess.h"
#include "qLogger.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace
{

/// The compiler's or the linker's message.
std::string InfoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC read)
{
    char text[1024] = {};
    read(object, sizeof text, nullptr, text);
    return text;
}

/// Returns the compiler's message.
std::string AttachStage(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string message = InfoLog(shader, glGetShaderInfoLog);
    glDeleteShader(shader); // it goes when the program does
    return message;
}

} // namespace

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(m_program);
}

bool ShaderProgram::Reload()
{
    const std::string stem = std::string("../Shaders/") + Name();
    return Link(ReadArchiveOrDiskFile(stem + ".vert").value_or(m_builtIn.vertex).c_str(),
                ReadArchiveOrDiskFile(stem + ".frag").value_or(m_builtIn.fragment).c_str());
}

void ShaderProgram::Use()
{
    if (!m_program && !Reload() && !Link(m_builtIn.vertex, m_builtIn.fragment))
        throw std::runtime_error(std::string("Cannot compile the built-in shader ") + Name());
    glUseProgram(m_program);
}

bool ShaderProgram::Link(const char* vertex, const char* fragment)
{
    GLuint program = glCreateProgram();
    std::string messages = AttachStage(program, GL_VERTEX_SHADER, vertex);
    messages += AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    messages += InfoLog(program, glGetProgramInfoLog);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        std::swap(program, m_program);
    else
        LOG.Error(std::string("[Shader] Failed to compile ") + Name() + ": " + messages, 0, "qShaderProgram", __LINE__);
    glDeleteProgram(program);
    return linked;
}

void ShaderProgram::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(m_program, uniform), value);
}

void ShaderProgram::Set(const char* uniform, const glm::vec3& value) const
{
    glUniform3fv(glGetUniformLocation(m_program, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::vec4& value) const
{
    glUniform4fv(glGetUniformLocation(m_program, uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::mat3& value) const
{
    glUniformMatrix3fv(glGetUniformLocation(m_program, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* uniform, const glm::mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(m_program, uniform), 1, GL_FALSE, glm::value_ptr(value));
}
