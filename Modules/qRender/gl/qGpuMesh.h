#pragma once

#include <cstdint>
#include <unordered_map>

class StaticMesh;

/// A mesh's positions, normals and triangles in OpenGL's memory.
class GpuMesh
{
public:
    explicit GpuMesh(const StaticMesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    unsigned int m_vertexArray = 0;
    unsigned int m_vertexBuffer = 0;
    unsigned int m_indexBuffer = 0;
    int m_indexCount;
};

/// Uploads each revision of a mesh once, and keeps it for as long as every frame asks for it.
class GpuMeshCache
{
public:
    const GpuMesh& Get(const StaticMesh& mesh);
    /// Frees what was not asked for since the last call.
    void DropUnused();

private:
    struct Entry
    {
        explicit Entry(const StaticMesh& source) : mesh(source) {}

        GpuMesh mesh;
        bool used = false;
    };

    std::unordered_map<std::uint64_t, Entry> m_byRevision;
};
