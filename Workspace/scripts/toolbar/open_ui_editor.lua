-- Enters design mode, in which buttons are moved instead of pressed.
function BuildGraph(ctx)
    Flow.onStart(ctx):set("ui_editor_mode", true)
end
