#pragma once

#include <array>
#include <string>

struct M_Material;

/// Holds the place of a material editor in the exported interface. None of its operations does anything.
class QEDITOR_API MaterialEditor
{
public:
    MaterialEditor();
    ~MaterialEditor();

    void DrawMaterialsList(const std::string& folder);
    void DrawTextureList(const std::string& folder);
    void drawMatEditor();
    void saveMaterialToConfig(const std::string& path, const M_Material& material);

private:
    // Never used. Hosts may allocate the class, so its size is part of the interface.
    std::array<std::string, 5> m_texts;
    std::array<void*, 3> m_pointers{};
};
