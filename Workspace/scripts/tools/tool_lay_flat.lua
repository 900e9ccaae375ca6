-- A click lays the object on the clicked face.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("OrientToFaceTool")
end
