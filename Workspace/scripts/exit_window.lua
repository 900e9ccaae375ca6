-- Runs in every frame from a request to close the window until exit_confirm.lua or exit_cancel.lua answers it.
--
-- These three use nothing but ctx, so the window closes whatever becomes of autorun.lua.
function BuildGraph(ctx)
    local entry = ctx:CreateEntryNode(ImVec2(40, 40))
    local panel = ctx:CreateVariableNode("exit_panel", "string", "Quit", ImVec2(40, 140))
    local shown = ctx:CreateVariableNode("exit_shown", "bool", "true", ImVec2(40, 240))
    local show = ctx:CreateNodeFromAutoFunction("SetPanelVisibleByName", ImVec2(300, 40))

    -- An execution link says when a node runs, a data link what one of its pins holds.
    ctx:CreateLink(entry, "exec", show, "exec")
    ctx:CreateLink(panel, "value", show, "name")
    ctx:CreateLink(shown, "value", show, "visible")

    -- In design mode the two answers could not be pressed.
    local off = ctx:CreateVariableNode("exit_design_mode", "bool", "false", ImVec2(300, 240))
    local setMode = ctx:CreateVariableSetNode("ui_editor_mode", ImVec2(560, 40))
    ctx:CreateLink(show, "then0", setMode, "exec")
    ctx:CreateLink(off, "value", setMode, "value")
end
