-- English. The layout is written in it, so this lists only the panels that the engine finds by a name of its own.
return {
    ["Blocking undercuts"] = "Heat map",
    ["UpdateToast"] = "A new version is available",
}
