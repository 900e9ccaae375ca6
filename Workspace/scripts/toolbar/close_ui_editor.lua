-- Leaves design mode. autorun.lua tells how the toolbar's button gets to run this.
function BuildGraph(ctx)
    Flow.onStart(ctx):set("ui_editor_mode", false)
end
