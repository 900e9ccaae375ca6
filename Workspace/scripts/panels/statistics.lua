-- Refreshes the figures of the statistics panel, slowly enough for them to be read.
function BuildGraph(ctx)
    local flow = Flow.every(ctx, 0.5)
    local function show(label, getter)
        flow:setLabel(label, flow:call("FloatToString", { value = flow:call(getter), precision = 0 }))
    end

    show("stat_triangles", "GetPolygonCount")
    show("stat_vertices", "GetVertexCount")
    show("stat_fps", "ReturnFPS_Stat")
    show("stat_cpu", "ReturnCPU_Stat")
    show("stat_memory", "ReturnRam_Stat")
end
