-- Asks for a model file and adds it to the scene. The engine serves the request in its next frame.
function BuildGraph(ctx)
    Flow.onStart(ctx):set("isLoadModel", true)
end
