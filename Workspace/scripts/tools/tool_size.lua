-- Shows the box around the selected object, with its measures.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("BoundsMeasureTools")
end
