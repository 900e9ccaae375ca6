#pragma once

#include <glm/vec3.hpp>

#include <string>

/// How a surface looks. Material files fill it (see qMaterialFile.h).
struct QRESOURCES_API M_Material
{
    M_Material();
    M_Material(const M_Material&);
    M_Material& operator=(const M_Material&);
    ~M_Material();

    /// Compares the three integers, the name and the base colour, and nothing else.
    bool operator==(const M_Material& other) const;

    /// True when the material has no albedo texture, neither as a path nor as a key.
    bool isEmpty() const;

    // Free for the material's users; no file sets them.
    int valueI0 = 0;
    int valueI1 = 0;
    int valueI2 = 0;
    float valueF0 = 1.0f;
    float valueF1 = 1.0f;

    glm::vec3 Color{0.0f};
    float transparency = 1.0f;

    bool useEmission = false;
    float emissionAmplitude = 0.0f;
    float emissionStrength = 0.0f;
    float emissionFrequency = 1.0f;
    glm::vec3 emissionColor{0.0f};

    std::string emissionTexturePath;
    std::string albedoTexturePath;
    std::string normalTexturePath;
    std::string metallicTexturePath;
    std::string roughnessTexturePath;
    std::string aoTexturePath;

    // The names under which the texture service holds the images; empty for no image or one that failed to load.
    std::string albedoTextureKey;
    std::string normalTextureKey;
    std::string metallicTextureKey;
    std::string roughnessTextureKey;
    std::string aoTextureKey;

    float specularIntensity = 0.2f;
    float metallicSaturation = 1.0f;
    float roughnessSaturation = 1.0f;
    float aoSaturation = 1.0f;
    float normalSaturation = 1.0f;

    std::string name;
};

/// A material with the default values.
extern QRESOURCES_API M_Material p_Material;
