-- Takes back the last change to the scene.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("Undo")
end
