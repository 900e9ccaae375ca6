-- Runs first at start-up. All scripts share their globals, so what is defined here serves every one of them.
--
-- A script does not act: its BuildGraph(ctx) builds a node graph, which the engine then runs. exit_window.lua shows
-- how that is done with ctx alone. A Flow is a shorthand for the same. It appends nodes to one line of execution:
--
--     function BuildGraph(ctx)
--         local flow = Flow.onStart(ctx)
--         local isEmpty = flow:call("IsSceneObjectsEmpty")
--         flow:when(isEmpty):call("PrintAny", { str = "Nothing is open" })
--     end
--
-- Wherever a value is expected, give a text, a number, a boolean, or the output that call() or get() returned.

Flow = {}
Flow.__index = Flow

local function anywhere()
    return ImVec2(0, 0)
end

local function flowFrom(ctx, node, port)
    return setmetatable({ ctx = ctx, node = node, port = port }, Flow)
end

-- The engine saves every variable that a script declares. These nodes all declare the same one, and differ in a
-- property alone.
local function valueNode(ctx, property, text)
    local node = ctx:CreateVariableNode("flow_value", "string", "", anywhere())
    ctx:GetNodeById(node):set_property(property, text)
    return { node = node, port = "value" }
end

local function feed(ctx, node, pin, value)
    local source = type(value) == "table" and value or valueNode(ctx, "value", tostring(value))
    ctx:CreateLink(source.node, source.port, node, pin)
end

local function append(flow, node, pins)
    flow.ctx:CreateLink(flow.node, flow.port, node, "exec")
    for pin, value in pairs(pins or {}) do
        feed(flow.ctx, node, pin, value)
    end
    flow.node, flow.port = node, "then0"
end

-- A flow that runs once, when the script is started.
function Flow.onStart(ctx)
    return flowFrom(ctx, ctx:CreateEntryNode(anywhere()), "exec")
end

-- A flow that runs in every frame. It rests while the UI Editor is open, which leaves the panels to the designer.
function Flow.everyFrame(ctx)
    local flow = flowFrom(ctx, ctx:CreateTickNode(anywhere()), "exec")
    return flow:unless(flow:get("ui_editor_mode"))
end

-- A flow that runs when the script is started, and then again and again with a pause between.
function Flow.every(ctx, seconds)
    local flow = Flow.onStart(ctx)
    flow:call("ReturnString") -- Does nothing. It is the node that the delay comes back to.
    local delay = ctx:CreateDelayInterpNode(anywhere())
    ctx:CreateLink(flow.node, flow.port, delay, "exec")
    ctx:CreateLink(delay, "then", flow.node, "exec")
    feed(ctx, delay, "duration", seconds)
    return flow
end

-- Calls a registered function, with `pins` naming its parameters. Returns the output that carries its result.
function Flow:call(name, pins)
    local node = self.ctx:CreateNodeFromAutoFunction(name, anywhere())
    assert(self.ctx:GetNodeById(node), "no function is registered as " .. name)
    append(self, node, pins)
    return { node = node, port = "out_" .. name }
end

-- The output that carries a variable of configs/vars.lua.
function Flow:get(variable)
    return valueNode(self.ctx, "varName", variable)
end

-- Sets a variable of configs/vars.lua.
function Flow:set(variable, value)
    append(self, self.ctx:CreateVariableSetNode(variable, anywhere()), { value = value })
end

-- A side flow that runs only if the output `condition` is true. This flow goes on either way.
function Flow:when(condition)
    local branch = flowFrom(self.ctx, self.node, self.port)
    append(branch, self.ctx:CreateConditionalPassNode(anywhere()), { condition = condition })
    return branch
end

-- The same for false.
function Flow:unless(condition)
    return self:when(self:call("LOGIC_NOT", { A = condition }))
end

function Flow:showPanel(name, visible)
    self:call("SetPanelVisibleByName", { name = name, visible = visible })
end

function Flow:setLabel(name, text)
    self:call("SetLabelText", { panelIndex = 0, name = name, newText = text })
end

function Flow:runScript(name)
    self:call("LuaCall_RunScript", { scriptName = name, elementId = "", safeMode = false })
end

-- In design mode a button does not run its script. In any mode it first calls the global function that is named like
-- its script, though, and so the button that opens the UI Editor can also close it.
_G["open_ui_editor.lua"] = function()
    RunScript("close_ui_editor.lua", "", false)
end

-- Every script needs one, even with nothing to do.
function BuildGraph(ctx)
end
