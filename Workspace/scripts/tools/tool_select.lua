-- Leaves the current tool. Clicks select, and the gizmo moves and turns what is selected.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("DisableTools")
end
