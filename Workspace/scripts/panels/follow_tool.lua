-- Marks the active tool's button and shows its panel, whether a button, a graph or the console chose the tool.
local tools = {
    { mode = "None", button = "tool_select", panel = "Select and move" },
    { mode = "OrientToFace", button = "tool_lay_flat", panel = "Lay flat" },
    { mode = "MeasureDistance", button = "tool_distance", panel = "Distance" },
    { mode = "BoundsMeasure", button = "tool_size", panel = "Size" },
    { mode = "Normals", button = "tool_normals", panel = "Normals" },
    { mode = "CrossSection", button = "tool_cross_section", panel = "Cross-section" },
    { mode = "Block", button = "tool_heat_map", panel = "Blocking undercuts" },
}

function BuildGraph(ctx)
    local flow = Flow.everyFrame(ctx)
    for _, tool in ipairs(tools) do
        local isActive = flow:call("IsToolModeActiveByName", { modeStr = tool.mode })
        flow:showPanel(tool.panel, isActive)

        local active = flow:when(isActive)
        local place = active:call("GetElementPosition_Wrapper", { name = tool.button })
        active:call("SetElementPosition_Wrapper", { panelIndex = 0, name = "tool_marker", targetPos = place, speed = 0 })
        active:set("showDeformationMap", tool.mode == "Block") -- The heat map's legend.
    end
end
