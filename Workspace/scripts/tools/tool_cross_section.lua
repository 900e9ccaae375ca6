-- Shows where a plane cuts the selected object.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:set("g_Cross_scale_2D", 0.52) -- The panel shows only a part of the view, and the cut has to fit that.
    flow:call("EnableCrossSection2D")
end
