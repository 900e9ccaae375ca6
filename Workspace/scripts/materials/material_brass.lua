-- Gives the selected object the material of content/materials/brass.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "brass" })
end
