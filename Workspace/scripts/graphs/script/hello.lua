function BuildGraph(ctx)
    local n1 = ctx:CreateEntryNode(ImVec2(30, 40))
    local n2 = ctx:CreateVariableNode("greeting", "string", "Hello from a graph!", ImVec2(30, 170))
    local n3 = ctx:CreateNodeFromAutoFunction("PrintAny", ImVec2(300, 40))
    local n4 = ctx:CreateNodeFromAutoFunction("TogglWireframe", ImVec2(540, 40))
    ctx:CreateLink(n1, "exec", n3, "exec")
    ctx:CreateLink(n2, "value", n3, "str")
    ctx:CreateLink(n3, "then0", n4, "exec")
end
