// The library's global objects, in the order in which they are built. They are destroyed in reverse.

#include "qMaterialManager.h"
#include "qTextureBridge.h"
#include "qTextureServiceImpl.h"

M_Material p_Material;
MaterialManager materialManager;
std::vector<std::string> SRV_TEXTURE::availableTextures;
std::unordered_map<std::string, void*> SRV_TEXTURE::loadedTextures;
TextureServiceImpl gTextureService;
