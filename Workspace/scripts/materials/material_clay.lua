-- Gives the selected object the material of content/materials/clay.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "clay" })
end
