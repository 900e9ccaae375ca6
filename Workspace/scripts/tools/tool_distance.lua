-- Two clicks on a model give the distance between them.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("MessureDistanceTool")
end
