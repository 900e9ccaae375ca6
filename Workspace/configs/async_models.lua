-- Model files to read in the background after start-up. They are not added to the scene.
return {}
