-- Opens or closes the node editor.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:set("isShowNodeEditor", flow:call("LOGIC_NOT", { A = flow:get("isShowNodeEditor") }))
end
