#include "ui/qImage.h"

#include "qEditorGlobals.h"
#include "qTextureBridge.h"
#include "ui/qElementDrawing.h"
#include "ui/qPropertyEditors.h"

namespace
{

bool HasEntry(const UIImage& image, int index)
{
    return index >= 0 && index < std::ssize(image.imagePaths);
}

void* TextureOfEntry(const UIImage& image, int index)
{
    return HasEntry(image, index) ? FindUITexture(image.imagePaths[index]) : nullptr;
}

/// Starts a fade to the entry `step` places on, wrapping at both ends.
void FadeToNeighbour(UIImage& image, std::ptrdiff_t step)
{
    const std::ptrdiff_t count = std::max<std::ptrdiff_t>(std::ssize(image.imagePaths), 1);
    image.previousIndex = image.currentIndex;
    image.currentIndex = static_cast<int>(((image.currentIndex + step) % count + count) % count);
    image.switchTimer = 0.0f;
    image.fadeTimer = 0.0f;
    image.fading = true;
    image.RefreshTexture();
}

void DrawTexture(IUIContext& ui, void* texture, const ScreenRect& rect, float alpha)
{
    if (!texture)
        return;
    StyleScope look(ui);
    look.Var(ImGuiStyleVar_Alpha, Fraction(alpha));
    ui.SetCursorScreenPos(rect.pos);
    ui.Image(texture, rect.size);
}

void DrawSlides(IUIContext& ui, UIImage& image, const ScreenRect& rect)
{
    const float alpha = image.style.alpha;
    if (!HasEntry(image, image.currentIndex))
    {
        image.fading = false;
        DrawTexture(ui, image.currentTexture, rect, alpha);
        return;
    }

    float progress = 1.0f;
    if (image.fading && image.fadeDuration > 0.0f)
    {
        progress = Fraction(image.fadeTimer / image.fadeDuration);
        DrawTexture(ui, TextureOfEntry(image, image.previousIndex), rect, (1.0f - progress) * alpha);
    }
    DrawTexture(ui, TextureOfEntry(image, image.currentIndex), rect, progress * alpha);
}

void DrawEntryList(IUIContext& ui, UIImage& image)
{
    constexpr const char* kCombo = "Add Texture";
    constexpr int kNothingPicked = -1;
    {
        // The last pick is kept under the image's id, so that each image's inspector shows its own.
        const ScopedID scope(ui, image.id);
        int picked = ui.KeptInt(kCombo, kNothingPicked);
        if (ui.Combo(kCombo, &picked, SRV_TEXTURE::availableTextures))
            image.imagePaths.push_back(SRV_TEXTURE::availableTextures[picked]);
        ui.KeepInt(kCombo, picked);
    }

    for (int i = 0; HasEntry(image, i); ++i)
    {
        const std::string number = std::to_string(i);
        ui.AlignTextToFramePadding();
        ui.Text("[" + number + "] " + image.imagePaths[i] + (i == image.currentIndex ? "  < current" : ""));
        ui.SameLine();
        if (ui.Button("Remove##" + number))
        {
            image.imagePaths.erase(image.imagePaths.begin() + i);
            if (!HasEntry(image, image.currentIndex))
                image.currentIndex = 0;
            if (image.imagePaths.empty())
                image.currentTexture = nullptr;
            return;
        }
    }
}

void DrawNavigationRows(IUIContext& ui, UIImage& image)
{
    ui.Separator();
    if (ui.Button("Next Image"))
        FadeToNeighbour(image, 1);
    ui.SameLine();
    if (ui.Button("Previous Image"))
        FadeToNeighbour(image, -1);

    ui.Separator();
    ui.InputInt("Set Current Index", &image.currentIndex);
    const int lastIndex = std::max(static_cast<int>(image.imagePaths.size()) - 1, 0);
    image.currentIndex = std::clamp(image.currentIndex, 0, lastIndex);
}

} // namespace

void UIImage::Draw(const ImVec2& scale, const ImVec2& origin, SelectCallback onSelect)
{
    Update();

    IUIContext& ui = *g_UIContext;
    const ScreenRect rect = PlaceElement(*this, scale, origin);
    const ScopedID scope(ui, id);

    ImVec2 caption;
    if (!label.empty())
    {
        ui.Text(label);
        caption.y = ui.GetTextLineHeightWithSpacing();
    }
    const ScreenRect picture{rect.pos + caption, rect.size};
    DrawSlides(ui, *this, picture);

    // The caption is part of the element, to take hold of and to outline.
    AddDesignHandle({rect.pos, rect.size + caption});
    HandleEditorInteraction(*this, scale, rect.pos, rect.size + caption, onSelect);
}

void UIImage::Update()
{
    if (!autoplay || imagePaths.empty())
        return;
    const float deltaTime = g_UIContext->GetDeltaTime();

    switchTimer += deltaTime;
    if (switchTimer >= switchInterval)
        FadeToNeighbour(*this, 1);

    if (fading)
    {
        fadeTimer += deltaTime;
        if (fadeTimer >= fadeDuration)
        {
            fadeTimer = fadeDuration;
            fading = false;
            previousIndex = -1;
        }
    }
    RefreshTexture();
}

std::unique_ptr<UIElement> UIImage::Clone() const
{
    return CopyElement(*this);
}

void UIImage::DrawProperties(IUIContext* ui)
{
    ui->Text("Slideshow Settings");
    DrawGeometryRows(*ui, *this);
    DrawLabelRow(*ui, *this, label, ImGuiInputTextFlags_EnterReturnsTrue);
    ui->Checkbox("Use Alpha", &useAlpha);
    DrawAlphaRow(*ui, style.alpha);
    ui->Checkbox("Autoplay", &autoplay);
    ui->Checkbox("Loop", &loop);
    ui->DragFloat("Switch Interval (sec)", &switchInterval, 0.1f, 0.1f, 60.0f);

    DrawSection(*ui, "Transition");
    ui->DragFloat("Fade Duration (sec)", &fadeDuration, 0.05f, 0.0f, 5.0f);

    DrawSection(*ui, "Images");
    DrawEntryList(*ui, *this);
    DrawNavigationRows(*ui, *this);
    RefreshTexture();
}

void UIImage::RefreshTexture()
{
    if (HasEntry(*this, currentIndex))
        currentTexture = TextureOfEntry(*this, currentIndex);
}
