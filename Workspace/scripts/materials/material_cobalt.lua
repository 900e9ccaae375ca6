-- Gives the selected object the material of content/materials/cobalt.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "cobalt" })
end
