-- Gives the selected object the material of content/materials/porcelain.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "porcelain" })
end
