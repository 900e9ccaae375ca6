-- Gives the selected object the rotation that its three fields hold.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local rotation = flow:call("GetElementValue_Vec3", { element_name = "object_rotation" })
    flow:call("SetSelectedObjectRotation", { rot = rotation })
end
