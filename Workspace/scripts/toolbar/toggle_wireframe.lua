-- Switches between surfaces and edges.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("TogglWireframe")
end
