#pragma once

#include "ui/qElement.h"

#include <vector>

/// A slideshow of UI textures that fade into each other. Its opacity is `style.alpha`.
class UIImage final : public UIElement
{
public:
    void Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect) override;
    /// Advances the slideshow and its fade by one frame. Does nothing unless `autoplay` is on.
    void Update() override;
    std::unique_ptr<UIElement> Clone() const override;
    void DrawProperties(IUIContext* ui) override;

    /// Looks `currentTexture` up for the current entry; null if no such texture is loaded. Changes nothing while
    /// `currentIndex` is outside `imagePaths`.
    void RefreshTexture();

    std::string label = "Image";         ///< Shown above the image, untranslated.
    std::vector<std::string> imagePaths; ///< Keys of `SRV_TEXTURE::loadedTextures`, in showing order.
    void* currentTexture = nullptr;      ///< Drawn while `currentIndex` is outside `imagePaths`.
    int currentIndex = 0;
    float switchInterval = 2.0f; ///< Seconds.
    float switchTimer = 0.0f;
    bool autoplay = true;
    bool loop = true;       ///< Edited and saved only: the slideshow always wraps.
    bool useAlpha = true;   ///< Edited and saved only.
    int previousIndex = -1; ///< The entry that is fading out.
    float fadeTimer = 0.0f;
    float fadeDuration = 0.5f; ///< Seconds.
    bool fading = false;
};
