-- Hands the values of the three sliders to the normals tool.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local function slider(name)
        return flow:call("GetElementValue_Wrapper", { element_name = name })
    end

    flow:set("tool_normals_scale", flow:call("DIV_Float", { A = slider("normals_length"), B = 100 }))
    flow:set("tool_normals_line_scale", slider("normals_width"))
    flow:set("tool_normals_line_maxLines", slider("normals_count"))
end
