-- Switches the labels to English, now and for the next start.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:call("ChangeLanguage", { langCode = "eng" })
    flow:call("SaveUIState")
end
