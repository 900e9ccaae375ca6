-- Colours the selected object by how far its surface overhangs.
function BuildGraph(ctx)
    Flow.onStart(ctx):call("EnableBlockTool")
end
