-- Gives the selected object the position that its three fields hold.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local position = flow:call("GetElementValue_Vec3", { element_name = "object_position" })
    flow:call("SetSelectedObjectPosition", { pos = position })
end
