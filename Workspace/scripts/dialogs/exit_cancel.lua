-- Withdraws the request to close the window and hides the question.
function BuildGraph(ctx)
    local entry = ctx:CreateEntryNode(ImVec2(40, 40))
    local stay = ctx:CreateNodeFromAutoFunction("DisableClose", ImVec2(300, 40))
    local panel = ctx:CreateVariableNode("exit_panel", "string", "Quit", ImVec2(300, 140))
    local hidden = ctx:CreateVariableNode("exit_hidden", "bool", "false", ImVec2(300, 240))
    local hide = ctx:CreateNodeFromAutoFunction("SetPanelVisibleByName", ImVec2(560, 40))

    ctx:CreateLink(entry, "exec", stay, "exec")
    ctx:CreateLink(stay, "then0", hide, "exec")
    ctx:CreateLink(panel, "value", hide, "name")
    ctx:CreateLink(hidden, "value", hide, "visible")
end
