-- Gives the selected object the scale that its three fields hold.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local scale = flow:call("GetElementValue_Vec3", { element_name = "object_scale" })
    flow:call("SetSelectedObjectScale", { scale = scale })
end
