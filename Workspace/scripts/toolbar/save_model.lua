-- Asks for a file name and saves the model under it.
function BuildGraph(ctx)
    Flow.onStart(ctx):set("isSaveModel", true)
end
