-- Turns one page on. A page that does not exist is refused, so the last one stays.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:call("ShowTutorialStep", { index = flow:call("ADD", { A = flow:get("tutorial_step"), B = 1 }) })
    flow:runScript("tutorial_page.lua")
end
