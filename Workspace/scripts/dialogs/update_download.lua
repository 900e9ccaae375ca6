-- Fetches the new version as update.zip, into the folder "run" of the workspace.
function BuildGraph(ctx)
    local flow = Flow.onStart(ctx)
    flow:unless(flow:call("DownloadLatestUpdate")):setLabel("updater_ind", "The download failed")
end
