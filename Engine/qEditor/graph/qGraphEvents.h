#pragma once

struct NodeGraphExecutor;

/// One frame of a running graph: fires its KeyPress, MouseClick and Tick nodes and advances its active Timer,
/// DelayInterp and MoveTo nodes. A failing pass is reported and ends alone. The caller keeps `graph` alive.
void UpdateGraphEvents(NodeGraphExecutor& graph);
