-- Switches the labels to Ukrainian, now and for the next start.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:call("ChangeLanguage", { langCode = "ua" })
    flow:call("SaveUIState")
end
