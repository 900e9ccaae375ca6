/*
 * Gives the exported material editor empty bodies, so calls to it link and return without touching
 * their arguments.
 */
#include "qMaterialEditor.h"

MaterialEditor::MaterialEditor() = default;

MaterialEditor::~MaterialEditor() = default;

void MaterialEditor::DrawMaterialsList(const std::string&) {}

void MaterialEditor::DrawTextureList(const std::string&) {}

void MaterialEditor::drawMatEditor() {}

void MaterialEditor::saveMaterialToConfig(const std::string&, const M_Material&) {}
