#pragma once

#include "ITextureService.h"
#include "qTextureBridge.h"

/// Lets the UI's texture bridge take its pixels from a texture service.
class TextureServiceAdapter final : public ITextureProvider
{
public:
    explicit TextureServiceAdapter(ITextureService* service) : m_service(service) {}

    TextureRawData GetTextureByName(const std::string& name) override { return m_service->GetRawByName(name); }
    void FreeTextureData(unsigned char* data) override { m_service->FreeRawData(data); }
    bool HasTexture(const std::string& name) const override { return m_service->HasTexture(name); }

private:
    ITextureService* m_service;
};
