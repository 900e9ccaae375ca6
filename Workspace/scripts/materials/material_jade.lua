-- Gives the selected object the material of content/materials/jade.mat.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("SetMaterialByName", { materialName = "jade" })
end
