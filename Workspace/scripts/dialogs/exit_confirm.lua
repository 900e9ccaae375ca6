-- Closes the window.
function BuildGraph(ctx)
    local entry = ctx:CreateEntryNode(ImVec2(40, 40))
    local close = ctx:CreateNodeFromAutoFunction("EnableClose", ImVec2(300, 40))
    ctx:CreateLink(entry, "exec", close, "exec")
end
