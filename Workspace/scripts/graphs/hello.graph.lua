graph = {}
graph.nodes = {}
table.insert(graph.nodes, {
  id = 1,
  name = "Entry",
  type = "3",
  position = { x = 30, y = 40 },
  properties = {
    ["kind"] = "execution",
    ["output_type_exec"] = "exec",
  },
  inputs = {
  },
  outputs = {
    { name = "exec", x = 250, y = 10, label = "" },
  }
})

table.insert(graph.nodes, {
  id = 2,
  name = "greeting",
  type = "15",
  position = { x = 30, y = 170 },
  properties = {
    ["_internal_id"] = "1582a82271777108",
    ["initial"] = "Hello from a graph!",
    ["kind"] = "variable",
    ["output_type_value"] = "string",
    ["type"] = "string",
    ["value"] = "Hello from a graph!",
  },
  inputs = {
  },
  outputs = {
    { name = "value", x = 250, y = 40, label = "" },
  }
})

table.insert(graph.nodes, {
  id = 3,
  name = "PrintAny",
  type = "14",
  position = { x = 300, y = 40 },
  properties = {
    ["behavior"] = "call_func",
    ["func"] = "PrintAny",
    ["input_type_b"] = "bool",
    ["input_type_exec"] = "exec",
    ["input_type_f"] = "float",
    ["input_type_i"] = "int",
    ["input_type_str"] = "string",
    ["kind"] = "execution",
    ["output_type_then0"] = "exec",
  },
  inputs = {
    { name = "exec", x = 0, y = 10, label = "Exec" },
    { name = "str", x = 0, y = 40, label = "Str" },
    { name = "b", x = 0, y = 65, label = "B" },
    { name = "f", x = 0, y = 90, label = "F" },
    { name = "i", x = 0, y = 115, label = "I" },
  },
  outputs = {
    { name = "then0", x = 250, y = 10, label = "Then" },
  }
})

table.insert(graph.nodes, {
  id = 4,
  name = "TogglWireframe",
  type = "14",
  position = { x = 540, y = 40 },
  properties = {
    ["behavior"] = "call_func",
    ["func"] = "TogglWireframe",
    ["input_type_exec"] = "exec",
    ["kind"] = "execution",
    ["output_type_out_TogglWireframe"] = "bool",
    ["output_type_then0"] = "exec",
    ["output_var"] = "out_TogglWireframe",
  },
  inputs = {
    { name = "exec", x = 0, y = 10, label = "Exec" },
  },
  outputs = {
    { name = "out_TogglWireframe", x = 250, y = 40, label = "bool" },
    { name = "then0", x = 250, y = 10, label = "Then" },
  }
})

graph.links = {}
table.insert(graph.links, { fromNodeId = 1, fromPort = "exec", toNodeId = 3, toPort = "exec" })
table.insert(graph.links, { fromNodeId = 2, fromPort = "value", toNodeId = 3, toPort = "str" })
table.insert(graph.links, { fromNodeId = 3, fromPort = "then0", toNodeId = 4, toPort = "exec" })
