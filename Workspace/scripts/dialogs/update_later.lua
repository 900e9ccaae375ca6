-- Hides the offer until the next start.
function BuildGraph(ctx)
    Flow.onStart(ctx):showPanel("UpdateToast", false)
end
