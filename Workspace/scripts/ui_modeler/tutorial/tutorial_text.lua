-- The text of each page of the tutorial. Its heading is in tutorial.lua.
return {
    { text = "Press Open and choose a file, such as run → content → vase.ply. Every model you open joins the list on the right." },
    { text = "Drag with the right mouse button to circle the model and with the middle one to pan. The wheel zooms." },
    { text = "Click a model, then drag its handles and rings or the numbers of the Object panel. Undo takes a move back." },
    { text = "The tools on the left measure the selected model and show its normals, a cut through it, and where it overhangs." },
    { text = "The UI Editor changes these panels: move widgets, add your own and give them scripts. Its toolbar button also closes it." },
    { text = "Press Ctrl+E, then point at the bottom edge for the content browser. Double-click scripts → graphs → hello.graph.lua to see a script as nodes." },
}
