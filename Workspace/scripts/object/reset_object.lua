-- Puts the selected object back as it was loaded.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:call("SetSelectedObjectPosition", { pos = "0, 0, 0" })
    flow:call("SetSelectedObjectRotation", { rot = "0, 0, 0" })
    flow:call("SetSelectedObjectScale", { scale = "1, 1, 1" })
end
