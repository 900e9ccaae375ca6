-- Gives the selected object the material of content/materials/plaster.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "plaster" })
end
