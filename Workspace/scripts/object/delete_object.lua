-- Removes the selected objects from the scene.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("DeleteSelectedObject")
end
