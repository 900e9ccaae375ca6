-- Turns one page back. A page that does not exist is refused, so the first one stays.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:call("ShowTutorialStep", { index = flow:call("SUB", { A = flow:get("tutorial_step"), B = 1 }) })
    flow:runScript("tutorial_page.lua")
end
