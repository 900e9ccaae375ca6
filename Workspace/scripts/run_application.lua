-- Runs at start-up, after autorun.lua. Starts the scripts that keep the panels up to date.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:runScript("follow_tool.lua")
    flow:runScript("follow_scene.lua")
    flow:runScript("statistics.lua")

    flow:call("ReloadLuaConfigs") -- Reads the tutorial's texts.
    flow:runScript("tutorial_page.lua")
end
