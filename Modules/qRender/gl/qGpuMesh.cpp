#include "gl/qGpuMesh.h"

#include "qStaticMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace
{

struct GpuVertex
{
    glm::vec3 position;
    glm::vec3 normal;
};

template <typename Element>
GLuint MakeBuffer(GLenum target, const std::vector<Element>& elements)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STATIC_DRAW);
    return buffer;
}

void DescribeVec3(GLuint attribute, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<const void*>(offset));
}

} // namespace

GpuMesh::GpuMesh(const StaticMesh& mesh) : m_indexCount(static_cast<int>(mesh.getIndices().size()))
{
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.getVertices().size());
    for (const qgeom::nsVertex& vertex : mesh.getVertices())
        vertices.push_back({vertex.position, vertex.normal});

    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    m_vertexBuffer = MakeBuffer(GL_ARRAY_BUFFER, vertices);
    m_indexBuffer = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.getIndices());
    DescribeVec3(0, offsetof(GpuVertex, position));
    DescribeVec3(1, offsetof(GpuVertex, normal));
}

GpuMesh::~GpuMesh()
{
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void GpuMesh::Draw() const
{
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
}

const GpuMesh& GpuMeshCache::Get(const StaticMesh& mesh)
{
    Entry& entry = m_byRevision.try_emplace(mesh.getRevision(), mesh).first->second;
    entry.used = true;
    return entry.mesh;
}

void GpuMeshCache::DropUnused()
{
    std::erase_if(m_byRevision, [](const auto& item) { return !item.second.used; });
    for (auto& [revision, entry] : m_byRevision)
        entry.used = false;
}
