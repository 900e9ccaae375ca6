-- Shows the normals of the selected object, as the sliders ask for them.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:runScript("normals_settings.lua")
    flow:call("EnableNormalsTool")
end
