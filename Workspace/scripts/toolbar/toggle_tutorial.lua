-- Shows or hides the tutorial.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    local isShown = flow:call("IsPanelVisibleByName", { name = "Tutorial" })
    flow:showPanel("Tutorial", flow:call("LOGIC_NOT", { A = isShown }))
end
