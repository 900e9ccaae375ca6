-- Greets while the scene is empty, and shows the selected object's panels with its current placement.
function BuildGraph(ctx)
    local flow = Flow.everyFrame(ctx)
    local isStaying = flow:call("LOGIC_NOT", { A = flow:get("showConfirmExitPopup") })
    flow:showPanel("Welcome", flow:call("LOGIC_AND", { A = isStaying, B = flow:call("IsSceneObjectsEmpty") }))

    -- The cross-section takes up the right side of the window.
    local hasRoom = flow:call("LOGIC_NOT", { A = flow:call("IsToolModeActiveByName", { modeStr = "CrossSection" }) })
    local showsObject = flow:call("LOGIC_AND", { A = hasRoom, B = flow:call("IsObjectSelected") })
    flow:showPanel("Scene", hasRoom)
    flow:showPanel("Object", showsObject)
    flow:showPanel("Material", showsObject)

    local selected = flow:when(showsObject)
    local function copy(getter, fields)
        selected:call("SetElementValue_DragFloat3", { element_name = fields, newValue = selected:call(getter) })
    end
    copy("GetSelectedObjectPosition", "object_position")
    copy("GetSelectedObjectRotation", "object_rotation")
    copy("GetSelectedObjectScale", "object_scale")
end
