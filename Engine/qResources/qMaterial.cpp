/*
 * Compares materials by three values, name and colour; the albedo texture takes no part.
 */
#include "qMaterial.h"

M_Material::M_Material() = default;
M_Material::M_Material(const M_Material&) = default;
M_Material& M_Material::operator=(const M_Material&) = default;
M_Material::~M_Material() = default;

bool M_Material::operator==(const M_Material& other) const
{
    return valueI0 == other.valueI0 && valueI1 == other.valueI1 && valueI2 == other.valueI2 && name == other.name &&
           Color == other.Color;
}

bool M_Material::isEmpty() const
{
    // A path or a key alone makes the material count as not empty.
    return albedoTexturePath.empty() && albedoTextureKey.empty();
}
