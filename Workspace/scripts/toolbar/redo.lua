-- Repeats the change that was last taken back.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("Redo")
end
