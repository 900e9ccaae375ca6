-- Fills the tutorial panel with the current page.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local page = flow:get("tutorial_step")
    flow:setLabel("tutorial_heading", flow:call("ShowTutorialStep", { index = page }))
    flow:setLabel("tutorial_body", flow:call("ShowTutorialStepText", { index = page }))
end
